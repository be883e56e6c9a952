set(LUMETRA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
option(LUMETRA_FUZZ "Build the fuzz targets of fuzz/, with clang" OFF)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# moc needs only the headers, so a layer need not wait for the ones below it to be linked.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

add_compile_options(-Wall -Wextra -Wpedantic "$<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor;-Woverloaded-virtual>"
    -Wformat=2 -Wno-format-nonliteral -Werror)
# Qt's logging macros leave the variadic part empty, which clang's pedantic mode alone complains of. Clang stamps
# a precompiled header with the times of its inputs, which differ in every new build folder; without the stamp,
# the compiler cache can take the header, and all that is built with it, from an earlier build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wno-gnu-zero-variadic-macro-arguments "SHELL:-Xclang -fno-pch-timestamp")
endif()
add_compile_definitions(
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00
    QT_NO_CAST_TO_ASCII
    QT_NO_FOREACH
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_URL_CAST_FROM_STRING)

if(LUMETRA_SANITIZERS)
    add_compile_options(-fsanitize=${LUMETRA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${LUMETRA_SANITIZERS})
endif()

# Every library gets the coverage counters that guide the fuzzer; only the targets link its main.
if(LUMETRA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# Relative paths let checkouts share the cache; the sloppiness is what precompiled headers need.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()
