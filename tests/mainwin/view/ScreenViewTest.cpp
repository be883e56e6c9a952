#include "mainwin/view/DesignWnd.h"
#include "mainwin/view/PreviewToolBar.h"
#include "mainwin/view/ScreenWnd.h"
#include "mainwin/view/WindowDrag.h"
#include "model/SamplePage.h"
#include "support/BuildSwitches.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"
#include "widgets/touch/PressHost.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ScreenView : public testing::Test
{
protected:
    ScreenView()
    {
        m_tree.window.setRect({10, 4, 33, 9});
        SamplePage& page = m_tree.addPage<SamplePage>();
        page.appendFrame(filledImage({33, 9}, 0xFFFF0000));
        page.setAction(PageAction::Direct);
        m_view.setLedProgram(&m_tree.program);
        m_view.setZoomRate(50);
        m_view.show();
    }

    DesignWnd& windowWidget() { return *m_view.designWnds().at(0); }

    Shell m_shell;
    TestTree m_tree{{128, 32}};
    ScreenWnd m_view;
};

/// Presses the left button at \a from in the widget, drags by \a by and lets go.
void drag(QWidget& widget, QPoint from, QPoint by)
{
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    dragTo(widget, from + by);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, from + by);
}

TEST_F(ScreenView, AMoveAtHalfZoomKeepsAnOddSize)
{
    m_view.setCurrentWindow(&m_tree.window);
    QSignalSpy moved(&m_view, &ScreenWnd::posChanged);
    drag(windowWidget(), {8, 2}, {3, 1});

    EXPECT_EQ(m_tree.window.getRect(), QRect(16, 6, 33, 9));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_FALSE(moved.at(0).at(0).toBool());
}

TEST_F(ScreenView, ResizingTellsThatTheSizeChangedAndStopsAtTheScreen)
{
    m_view.setCurrentWindow(&m_tree.window);
    QSignalSpy moved(&m_view, &ScreenWnd::posChanged);
    const QPoint rightEdge(windowWidget().width() - 1, windowWidget().height() / 2);
    drag(windowWidget(), rightEdge, {500, 0});

    EXPECT_EQ(m_tree.window.getRect(), QRect(10, 4, 118, 9));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_TRUE(moved.at(0).at(0).toBool());
}

TEST_F(ScreenView, AClickSelectsAWindowThatIsNotCurrentOnce)
{
    std::vector<LedWindow*> selected;
    QObject::connect(&m_view, &ScreenWnd::windowSelected,
                     [&selected](LedWindow* window) { selected.push_back(window); });
    QSignalSpy moved(&m_view, &ScreenWnd::posChanged);
    drag(windowWidget(), {8, 2}, {1, 1});
    EXPECT_EQ(selected, std::vector<LedWindow*>{&m_tree.window});
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(m_tree.window.getRect(), QRect(10, 4, 33, 9));
}

TEST_F(ScreenView, HoldingAWindowStillIsALongPressAndNeitherAMoveNorAClick)
{
    const TouchBuild touch;
    m_view.setCurrentWindow(&m_tree.window);
    QSignalSpy held(&m_view, &ScreenWnd::windowLongPressed);
    std::vector<LedWindow*> heldWindows;
    QObject::connect(&m_view, &ScreenWnd::windowLongPressed,
                     [&heldWindows](LedWindow* window) { heldWindows.push_back(window); });
    QSignalSpy moved(&m_view, &ScreenWnd::posChanged);
    QSignalSpy selected(&m_view, &ScreenWnd::windowSelected);
    const QRect placed = windowWidget().geometry();
    // A finger trembles a little; that is still holding.
    QTest::mousePress(&windowWidget(), Qt::LeftButton, {}, {8, 2});
    dragTo(windowWidget(), {9, 3});
    ASSERT_TRUE(held.wait(LongPressMs * 2));
    EXPECT_EQ(heldWindows, std::vector<LedWindow*>{&m_tree.window});
    EXPECT_EQ(windowWidget().geometry(), placed) << "the drag that the press began is given up";
    QTest::mouseRelease(&windowWidget(), Qt::LeftButton, {}, {9, 3});
    EXPECT_EQ(m_tree.window.getRect(), QRect(10, 4, 33, 9));
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(selected.count(), 0);

    // A drag is no long press, however long it takes.
    QTest::mousePress(&windowWidget(), Qt::LeftButton, {}, {8, 2});
    dragTo(windowWidget(), {20, 2});
    EXPECT_FALSE(held.wait(LongPressMs * 2));
    QTest::mouseRelease(&windowWidget(), Qt::LeftButton, {}, {20, 2});
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(ScreenView, WithAMouseHoldingStillBeforeADragStillMoves)
{
    m_view.setCurrentWindow(&m_tree.window);
    QSignalSpy held(&m_view, &ScreenWnd::windowLongPressed);
    QTest::mousePress(&windowWidget(), Qt::LeftButton, {}, {8, 2});
    EXPECT_FALSE(held.wait(LongPressMs * 2));
    dragTo(windowWidget(), {11, 3});
    QTest::mouseRelease(&windowWidget(), Qt::LeftButton, {}, {11, 3});
    EXPECT_EQ(m_tree.window.getRect(), QRect(16, 6, 33, 9));
}

TEST(WindowDrag, EdgesStopAtTheBoundsAndTheSmallestSize)
{
    // A window of 40 x 20 at (20, 10) on a 128 x 32 screen at zoom 100, inside a border of 2.
    const WindowDrag::Placed window{{20, 10, 40, 20}, {20, 10, 40, 20}};
    const WindowDrag::Placed bounds{{2, 2, 124, 28}, {2, 2, 124, 28}};
    struct Case
    {
        DragZone zone;
        QPoint anchor;
        QPoint to;
        QRect result;
    };
    const Case cases[] = {
        {{}, {5, 5}, {500, 500}, {86, 10, 40, 20}},            // flush with the lower right bounds
        {{}, {5, 5}, {-500, -500}, {2, 2, 40, 20}},            // and the upper left ones
        {Qt::RightEdge, {39, 5}, {-500, 5}, {20, 10, 8, 20}},  // no narrower than 8
        {Qt::LeftEdge, {0, 5}, {-500, 5}, {2, 10, 58, 20}},    // the left edge stops at the bound
        {Qt::BottomEdge, {5, 19}, {5, 500}, {20, 10, 40, 20}}, // already on the bound
        {Qt::TopEdge | Qt::LeftEdge, {0, 0}, {-3, -4}, {17, 6, 43, 24}},
    };
    for (const Case& c : cases) {
        WindowDrag drag(window, bounds, {8, 4}, 100, c.zone, c.anchor);
        drag.dragTo(c.to);
        EXPECT_EQ(drag.result(), c.result) << int(c.zone) << " to " << c.to.x() << "," << c.to.y();
    }
}

TEST_F(ScreenView, StartAndStopMayComeTwiceAndThePreviewSurvivesTheTreeChanging)
{
    m_view.startThreadSlot(true);
    m_view.startThreadSlot(true);
    EXPECT_TRUE(m_view.isRunning());
    EXPECT_FALSE(windowWidget().isVisible());
    QTest::qWait(50);

    // The tree may change under the preview; it plays on until the view follows.
    m_tree.program.deleteChild(&m_tree.window);
    QTest::qWait(30);
    m_view.refresh();
    EXPECT_TRUE(m_view.isRunning());
    EXPECT_TRUE(m_view.designWnds().isEmpty());
    QTest::qWait(30);

    m_tree.screen.deleteChild(&m_tree.program);
    m_view.refresh();
    EXPECT_FALSE(m_view.isRunning());
    m_view.startThreadSlot(false);
    m_view.startThreadSlot(false);
    EXPECT_FALSE(m_view.isRunning());
}

TEST_F(ScreenView, ThePreviewShowsTheProgramPlaying)
{
    m_view.setZoomRate(100);
    m_view.startThreadSlot(true);
    QImage shown;
    for (int attempt = 0; attempt < 100 && (shown.isNull() || shown.pixel(20, 6) != 0xFFFF0000); ++attempt) {
        QTest::qWait(10);
        shown = m_view.grab().toImage();
    }
    EXPECT_EQ(shown.pixel(20, 6), 0xFFFF0000);
    EXPECT_EQ(shown.pixel(5, 6), 0xFF000000);

    m_view.startThreadSlot(false);
    EXPECT_TRUE(windowWidget().isVisible());
}

TEST(PreviewToolBar, ZoomStopsAtItsLimits)
{
    const Shell shell;
    PreviewToolBar bar;
    QSignalSpy zoomed(&bar, &PreviewToolBar::zoomRateChanged);
    bar.setZoomRate(5000);
    EXPECT_EQ(bar.zoomRate(), 1000);
    auto& zoomIn = *bar.findChild<QAction*>("act_zoomIn");
    EXPECT_FALSE(zoomIn.isEnabled());
    zoomIn.trigger();
    EXPECT_EQ(zoomed.count(), 1);
    EXPECT_EQ(child<QLabel>(bar, "lb_zoom").text(), "1000%");

    bar.findChild<QAction*>("act_zoomOut")->trigger();
    EXPECT_EQ(bar.zoomRate(), 950);
    EXPECT_TRUE(zoomIn.isEnabled());
}

TEST(PreviewToolBar, TheFrameIndexStaysInsideTheCount)
{
    const Shell shell;
    PreviewToolBar bar;
    auto& previous = *bar.findChild<QAction*>("act_previous");
    auto& next = *bar.findChild<QAction*>("act_next");
    const QLabel& label = child<QLabel>(bar, "lb_index");
    QSignalSpy changed(&bar, &PreviewToolBar::indexChanged);

    bar.setIndex(5, 3);
    EXPECT_EQ(label.text(), "3/3");
    EXPECT_FALSE(next.isEnabled());
    EXPECT_TRUE(previous.isEnabled());
    EXPECT_EQ(changed.takeLast().at(0).toInt(), 2);

    previous.trigger();
    EXPECT_EQ(label.text(), "2/3");

    bar.setIndex(PreviewToolBar::Keep, PreviewToolBar::Keep);
    EXPECT_EQ(label.text(), "2/3");

    bar.setIndex(PreviewToolBar::Keep, 0);
    EXPECT_EQ(label.text(), "1/0");
    EXPECT_FALSE(next.isEnabled());
    EXPECT_FALSE(previous.isEnabled());
}

TEST(PreviewToolBar, PlayAndStopAlternate)
{
    const Shell shell;
    PreviewToolBar bar;
    QSignalSpy played(&bar, &PreviewToolBar::playClicked);
    bar.stopPlay();
    EXPECT_EQ(played.count(), 0);
    bar.findChild<QAction*>("act_play")->trigger();
    EXPECT_TRUE(bar.isPlaying());
    bar.stopPlay();
    EXPECT_FALSE(bar.isPlaying());
    ASSERT_EQ(played.count(), 2);
    EXPECT_FALSE(played.at(1).at(0).toBool());
}

} // namespace
