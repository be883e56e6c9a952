# The translations: one catalogue of the program's texts for each language, and one of Qt's own texts (the
# buttons of message boxes, the file dialog, the menus of text boxes). Qt brings the latter for most of our
# languages; for the others we keep a small one of our own, qt_<code>.ts.
#
# `cmake --build --preset debug --target update-translations` gathers the texts of src/ and forms/ into the
# catalogues (scripts/check-translations --gather); scripts/check-translations tells what is left to
# translate.

set(LUMETRA_LANGUAGES zh_chs zh_cht id-ID tr-TR)
set(qt_catalogue_zh_chs qtbase_zh_CN.qm)
set(qt_catalogue_zh_cht qtbase_zh_TW.qm)
set(qt_catalogue_tr-TR qtbase_tr.qm)

get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${qmake} -query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE qt_catalogue_dir OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(lang_source_dir ${CMAKE_CURRENT_SOURCE_DIR}/lang)
set(lang_binary_dir ${CMAKE_CURRENT_BINARY_DIR}/lang)

# Compiles a catalogue into the build folder and tells where it went.
function(lumetra_release_catalogue ts result)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${lang_binary_dir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND Qt5::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the translation ${name}"
        VERBATIM)
    set(${result} ${qm} PARENT_SCOPE)
endfunction()

set(catalogues)
set(entries)
foreach(code IN LISTS LUMETRA_LANGUAGES)
    lumetra_release_catalogue(${lang_source_dir}/${code}.ts qm)
    list(APPEND catalogues ${qm})
    string(APPEND entries "        <file alias=\"${code}.qm\">${qm}</file>\n")

    if(DEFINED qt_catalogue_${code})
        set(qt_qm ${qt_catalogue_dir}/${qt_catalogue_${code}})
        if(NOT EXISTS ${qt_qm})
            message(FATAL_ERROR "Qt's translation ${qt_qm} is missing; it comes with qttranslations5-l10n.")
        endif()
    else()
        lumetra_release_catalogue(${lang_source_dir}/qt_${code}.ts qt_qm)
        list(APPEND catalogues ${qt_qm})
    endif()
    string(APPEND entries "        <file alias=\"qt_${code}.qm\">${qt_qm}</file>\n")
endforeach()

set(qrc ${lang_binary_dir}/lang.qrc)
file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC>\n    <qresource prefix=\"/lang\">\n${entries}    </qresource>\n</RCC>\n")
set(code ${CMAKE_CURRENT_BINARY_DIR}/qrc_lang.cpp)
add_custom_command(OUTPUT ${code}
    COMMAND Qt5::rcc --name lang --output ${code} ${qrc}
    DEPENDS ${qrc} ${catalogues}
    COMMENT "Compiling in the translations"
    VERBATIM)
target_sources(lumetra_resources PRIVATE ${code})

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(update-translations
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-translations --gather
    COMMENT "Gathering the texts to translate"
    VERBATIM)
