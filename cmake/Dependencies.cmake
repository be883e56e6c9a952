# Everything found here is installed from scripts/packages.txt.
find_package(Qt5 5.15 REQUIRED
    COMPONENTS Core DBus Gui LinguistTools Network SerialPort Svg Test Widgets Xml)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# QuaZip cannot stand in for minizip: it exports the same names, which xlsxwriter would then call.
pkg_check_modules(Spreadsheets REQUIRED IMPORTED_TARGET minizip xlsxwriter)
pkg_check_modules(FreeXL REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswscale)

# Qt would put the build folder's path into every test, where it is of no use and defeats the compiler cache.
set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
