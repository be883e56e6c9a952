#include "support/Sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>

namespace {

/// Keeps every library that is loaded now until the process ends. The leak check runs after the application
/// has closed its display, which unloads the graphics driver; without this, the driver's allocations would be
/// told under the name of whatever came to lie at their addresses, and no suppression could name the driver.
void keepLoadedLibraries()
{
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace
#endif

int main(int argc, char** argv)
{
    const Sandbox sandbox;
#ifdef LUMETRA_NEEDS_DISPLAY
    qputenv("QT_QPA_PLATFORM", "xcb");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_LOGGING_RULES", "default.debug=false");

    testing::InitGoogleMock(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    const QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    keepLoadedLibraries();
#endif
    return result;
}
