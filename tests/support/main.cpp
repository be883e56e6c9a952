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

    testing::InitGoogleMock(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
