# Checks that the 3D text library LIBRARY offers other programs the two functions of the generator, under
# their plain names, and nothing else of itself; and that each program in PROGRAMS (separated by "|") takes
# them from that library rather than carrying a copy of its own.

execute_process(COMMAND ${NM} --dynamic --defined-only --extern-only ${LIBRARY}
    OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} cannot read ${LIBRARY}")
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
    message(SEND_ERROR "${LIBRARY} exports ${count} symbols, not just generate and generate_impl: ${shown}")
endif()

get_filename_component(library_name ${LIBRARY} NAME)
string(REPLACE "|" ";" programs "${PROGRAMS}")
foreach(program ${programs})
    execute_process(COMMAND ${OBJDUMP} --private-headers ${program} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
    if(failed OR NOT headers MATCHES "NEEDED +${library_name}\n")
        message(SEND_ERROR "${program} does not load ${library_name}")
    endif()
    execute_process(COMMAND ${NM} --defined-only ${program} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
    if(failed OR table MATCHES " [Tt] generate(_impl)?\n")
        message(SEND_ERROR "${program} carries a generator of its own")
    endif()
endforeach()
