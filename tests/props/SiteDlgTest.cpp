#include "props/SiteDlg.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SitePanel : public testing::Test
{
protected:
    Shell m_shell;
    TestTree m_tree; // 128 x 32
    LedWindow& m_window = m_tree.addWindow(QRect(10, 5, 60, 20));
};

// Typing "100" passes through "1" and "10" on its way: the window must not jump to those, nor stay at
// one of them while the field shows another number.
TEST_F(SitePanel, ATypedNumberTakesEffectWholeOrNotAtAll)
{
    SiteDlg panel(&m_window, nullptr, nullptr);
    panel.show();
    const QSignalSpy moved(&panel, &SiteDlg::posChanged);
    auto& x = child<QSpinBox>(panel, "spin_x");

    type(panel, "spin_x", "50");
    EXPECT_EQ(m_window.getRect(), QRect(50, 5, 60, 20));
    EXPECT_EQ(moved.count(), 1) << "moved before the number was complete";

    // The arrows still act at once.
    x.setFocus();
    QTest::keyClick(&x, Qt::Key_Up);
    EXPECT_EQ(m_window.getX(), 51);
    EXPECT_EQ(moved.count(), 2);

    type(panel, "spin_x", "100"); // 100 + 60 leaves the screen
    EXPECT_EQ(m_window.getRect(), QRect(51, 5, 60, 20));
    EXPECT_EQ(moved.count(), 2);
}

} // namespace
