#include "platform/LeakCheck.h"
#include "support/Sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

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
#ifdef __SANITIZE_ADDRESS__
    // The software renderer's worker threads may still be ending when the leak check stops every thread
    // at exit, and the check's tracer then crashes now and again; drawing on the calling thread alone
    // leaves it none to race with.
    qputenv("LP_NUM_THREADS", "0");
    // The test preset also sets ASAN_OPTIONS=intercept_tls_get_addr=0. The sanitizer otherwise keeps the
    // bounds of every block of dynamic thread-local storage, and guesses them for a block that it did not
    // allocate from the bytes before it; where the guess reads garbage, the leak check crashes at exit. The
    // blocks come from malloc and stay reachable through the thread's own table, so nothing is missed.
#endif

    testing::InitGoogleMock(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    const QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    keepLoadedLibrariesForLeakCheck();
    return result;
}
