# Installs the build into PREFIX and checks that what a desktop needs to start the programs is there and
# fits together: each menu entry names an installed program and the installed icon, and the workbook reader
# lies where the programs look for it and runs there. Then it moves the tree, and the programs must still
# find the 3D text library in it.

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

foreach(page Help1 Help2)
    foreach(language en-us zh-cn zh-tw)
        if(NOT EXISTS ${PREFIX}/share/lumetra/help/${language}/${page}.html)
            message(SEND_ERROR "the help page ${language}/${page} is not installed")
        endif()
    endforeach()
endforeach()

foreach(program lumetra lumetra-touch)
    set(entry ${PREFIX}/share/applications/${program}.desktop)
    if(NOT EXISTS ${entry})
        message(SEND_ERROR "${program} has no menu entry")
        continue()
    endif()
    file(STRINGS ${entry} exec REGEX "^Exec=")
    file(STRINGS ${entry} icon REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
    string(REGEX REPLACE "^Icon=" "" icon "${icon}")
    if(NOT exec STREQUAL program OR NOT EXISTS ${PREFIX}/bin/${exec})
        message(SEND_ERROR "the menu entry of ${program} starts \"${exec}\", which is not installed")
    endif()
    if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg)
        message(SEND_ERROR "the icon \"${icon}\" of ${program} is not installed")
    endif()
endforeach()

execute_process(COMMAND ${PREFIX}/bin/${HELPER_DIR}/lumetra-xls ${WORKBOOK}
    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE failed)
if(failed)
    message(SEND_ERROR "the installed workbook reader does not run: ${failed}")
endif()

set(moved ${PREFIX}-moved)
file(REMOVE_RECURSE ${moved})
file(RENAME ${PREFIX} ${moved})
if(NOT EXISTS ${moved}/${LIBRARY_DIR}/liblumetra-text3d.so)
    message(SEND_ERROR "the 3D text library is not installed in ${LIBRARY_DIR}/")
endif()
foreach(program lumetra lumetra-touch)
    execute_process(COMMAND ldd ${moved}/bin/${program} OUTPUT_VARIABLE loaded RESULT_VARIABLE failed)
    string(REGEX MATCH "liblumetra-text3d.so => [^ ]+" found "${loaded}")
    if(failed OR NOT found STREQUAL "liblumetra-text3d.so => ${moved}/bin/../${LIBRARY_DIR}/liblumetra-text3d.so")
        message(SEND_ERROR "${program}, moved, does not load the 3D text library beside it: \"${found}\"")
    endif()
endforeach()
file(REMOVE_RECURSE ${moved})
