# Everything found here is installed from scripts/packages.txt.
find_package(Qt5 5.15 REQUIRED
    COMPONENTS Core DBus Gui LinguistTools Network SerialPort Svg Test Widgets Xml)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
