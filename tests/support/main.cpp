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
#endif

    testing::InitGoogleMock(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    const QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    keepLoadedLibrariesForLeakCheck();
    return result;
}
