# Checks that each program in PROGRAMS (separated by "|") offers other programs the two functions of the 3D
# text generator, under their plain names, and nothing else of itself.

string(REPLACE "|" ";" programs "${PROGRAMS}")
foreach(program ${programs})
    execute_process(COMMAND ${NM} --dynamic --defined-only --extern-only ${program}
        OUTPUT_VARIABLE table RESULT_VARIABLE failed)
    if(failed)
        message(SEND_ERROR "${NM} cannot read ${program}")
        continue()
    endif()
    string(REGEX MATCHALL "[^\n]+" lines "${table}")
    set(exported)
    foreach(line ${lines})
        # "<address> <type> <name>": the address differs from build to build, the type must say code.
        string(REGEX REPLACE "^[0-9a-fA-F]+ " "" entry "${line}")
        list(APPEND exported "${entry}")
    endforeach()
    list(SORT exported)
    list(LENGTH exported count)
    if(NOT exported STREQUAL "T generate;T generate_impl")
        list(SUBLIST exported 0 10 shown)
        message(SEND_ERROR "${program} exports ${count} symbols, not just generate and generate_impl: ${shown}")
    endif()
endforeach()
