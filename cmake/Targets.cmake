# The few kinds of target that the project is made of.

set(LUMETRA_QT_MODULES Qt5::Core Qt5::Gui Qt5::Network Qt5::Widgets Qt5::Xml)
set(LUMETRA_COMMON_HEADERS
    <algorithm> <array> <functional> <memory> <optional> <vector>
    <QApplication> <QCheckBox> <QComboBox> <QDateTime> <QDialog> <QDir> <QDomDocument> <QFile> <QGridLayout>
    <QHash> <QImage> <QLabel> <QLineEdit> <QMap> <QPainter> <QPushButton> <QSpinBox> <QTimer> <QToolButton>
    <QVariant>)

# A target that does nothing but precompile headers, once, for the targets that reuse them.
function(lumetra_add_precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${LUMETRA_QT_MODULES} ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${LUMETRA_COMMON_HEADERS} ${arg_HEADERS})
endfunction()

lumetra_add_precompiled_headers(lumetra_pch)

# lumetra_add_library(name SOURCES ... [FORMS ...] [USES ...] [PRIVATE_USES ...])
# Makes the static library lumetra_<name>. FORMS are relative to forms/.
function(lumetra_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;FORMS;USES;PRIVATE_USES")
    set(target lumetra_${name})
    list(TRANSFORM arg_FORMS PREPEND ${PROJECT_SOURCE_DIR}/forms/)
    qt5_wrap_ui(form_headers ${arg_FORMS})
    add_library(${target} STATIC ${arg_SOURCES} ${form_headers} ${CMAKE_CURRENT_LIST_FILE})
    set_target_properties(${target} PROPERTIES AUTOMOC ON LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${target} PUBLIC ${LUMETRA_QT_MODULES} ${arg_USES} PRIVATE ${arg_PRIVATE_USES})
    target_precompile_headers(${target} REUSE_FROM lumetra_pch)
endfunction()

# lumetra_add_program(name SOURCES ... USES ...)
# Makes an executable at the top of the build folder.
function(lumetra_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# Where the helpers that the programs start are installed, and the way there from the programs.
set(LUMETRA_HELPER_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/lumetra)
file(RELATIVE_PATH LUMETRA_HELPER_DIR_FROM_PROGRAMS ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_LIBEXECDIR}/lumetra)

# lumetra_add_helper(name SOURCES ... USES ...)
# Makes an executable that the programs start. In the build folder they find it beside themselves, and so do
# the test suites and fuzz targets, which get a copy of their own.
function(lumetra_add_helper name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    lumetra_add_program(${name} SOURCES ${arg_SOURCES} USES ${arg_USES})
    set(folders)
    if(BUILD_TESTING)
        list(APPEND folders ${PROJECT_BINARY_DIR}/tests/bin)
    endif()
    if(LUMETRA_FUZZ)
        list(APPEND folders ${PROJECT_BINARY_DIR}/fuzz)
    endif()
    foreach(folder ${folders})
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${name}> ${folder}
            VERBATIM)
    endforeach()
endfunction()
