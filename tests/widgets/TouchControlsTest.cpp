#include "support/Printers.h"
#include "support/Ui.h"
#include "widgets/touch/NumberWheel.h"
#include "widgets/touch/PopDateTimeBase.h"
#include "widgets/touch/TouchCombo.h"
#include "widgets/touch/TouchDateEdit.h"
#include "widgets/touch/TouchFontCombo.h"
#include "widgets/touch/TouchSettings.h"
#include "widgets/touch/TouchTimeEdit.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

int rowHeight()
{
    return touchSize() + touchSize() / 6;
}

void tapRow(WheelCtrl& wheel, int rowsBelowMiddle)
{
    QTest::mouseClick(&wheel, Qt::LeftButton, {},
                      wheel.rect().center() + QPoint(0, rowsBelowMiddle * rowHeight()));
}

void turn(WheelCtrl& wheel, int rows)
{
    tapRow(wheel, rows);
    EXPECT_TRUE(QSignalSpy(&wheel, &WheelCtrl::clicked).wait());
}

/// From left to right.
QList<WheelCtrl*> wheelsOf(const QDialog& popup)
{
    return popup.findChildren<WheelCtrl*>();
}

class TouchControls : public testing::Test
{
protected:
    TouchControls()
    {
        setTouchSettings(24, {}, {}, true);
        m_window.setFixedSize(480, 640);
        m_window.setLayout(new QVBoxLayout);
    }

    ~TouchControls() override { setTouchSettings(16, {}, {}, false); }

    template <typename Control>
    Control& add()
    {
        auto* control = new Control;
        m_window.layout()->addWidget(control);
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
        return *control;
    }

    /// Goes through the window, so that it lands on whatever lies on top.
    void tap(QWidget& control)
    {
        QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, {}, control.geometry().center());
        QCoreApplication::processEvents();
    }

    void inPopup(QWidget& control, std::function<void(QDialog&)> operate)
    {
        ModalAnswers answers;
        answers.expect(std::move(operate));
        tap(control);
    }

    TouchCombo& addNumbers()
    {
        auto& combo = add<TouchCombo>();
        for (int i = 0; i < 40; ++i)
            combo.addItem(QString::number(i));
        combo.setCurrentIndex(5);
        return combo;
    }

    QWidget m_window;
};

} // namespace

TEST_F(TouchControls, ATapOnTheWheelChoosesLikeAClickInTheList)
{
    TouchCombo& combo = addNumbers();
    combo.setTitle("Speed：");
    QStringList heard;
    QObject::connect(&combo, qOverload<int>(&QComboBox::activated),
                     [&](int i) { heard << QString("#%1").arg(i); });
    QObject::connect(&combo, &QComboBox::textActivated, [&](const QString& text) { heard << text; });

    inPopup(combo, [&](QDialog& popup) {
        EXPECT_EQ(popup.geometry(), m_window.geometry());
        EXPECT_EQ(child<QLabel>(popup, "title").text(), "Speed");
        tapRow(*wheelsOf(popup).first(), 2);
    });
    EXPECT_EQ(combo.currentIndex(), 7);

    inPopup(combo, [](QDialog& popup) { click(popup, "btn_ok"); });
    EXPECT_EQ(heard.join(' '), "#7 7 #7 7");
}

TEST_F(TouchControls, AFlingTurnsOnAndWaitsForOk)
{
    TouchCombo& combo = addNumbers();
    inPopup(combo, [](QDialog& popup) {
        WheelCtrl& wheel = *wheelsOf(popup).first();
        const QPoint start = wheel.rect().center();
        QSignalSpy rested(&wheel, &WheelCtrl::indexChanged);
        QTest::mousePress(&wheel, Qt::LeftButton, {}, start);
        dragTo(wheel, start - QPoint(0, 10 * rowHeight()));
        QTest::mouseRelease(&wheel, Qt::LeftButton);
        EXPECT_TRUE(rested.wait());
        EXPECT_TRUE(popup.isVisible());
        click(popup, "btn_ok");
    });
    EXPECT_GT(combo.currentIndex(), 15);
}

TEST_F(TouchControls, OnlyATapOutsideThePanelCancels)
{
    TouchCombo& combo = addNumbers();
    QSignalSpy activated(&combo, &QComboBox::textActivated);
    inPopup(combo, [](QDialog& popup) {
        click(popup, "TouchCtrlHome");
        QTest::mousePress(&popup, Qt::LeftButton, {}, {20, 20});
        dragTo(popup, {20, 60});
        QTest::mouseRelease(&popup, Qt::LeftButton, {}, {20, 60});
        EXPECT_TRUE(popup.isVisible());

        wheelsOf(popup).first()->setCurrentIndex(9);
        QTest::mouseClick(&popup, Qt::LeftButton, {}, {20, 20});
    });
    EXPECT_EQ(combo.currentIndex(), 5);
    EXPECT_EQ(activated.count(), 0);
}

TEST_F(TouchControls, NoWheelOpensOnADisabledControlOrOnTheDesktop)
{
    const ModalAnswers none;
    TouchCombo& combo = addNumbers();
    combo.setEnabled(false);
    tap(combo);

    combo.setEnabled(true);
    combo.setHoldActive(false);
    combo.addItem(QString(100, 'W'));
    QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, {}, combo.geometry().center());
    EXPECT_TRUE(combo.view()->isVisible());
    EXPECT_EQ(combo.view()->currentIndex().row(), 5);
    EXPECT_GT(combo.view()->minimumWidth(), combo.view()->fontMetrics().horizontalAdvance(QString(100, 'W')));
    QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, {}, combo.geometry().center());
    combo.hidePopup();
}

TEST_F(TouchControls, TheDayFollowsTheLengthOfTheMonth)
{
    auto& edit = add<TouchDateEdit>();
    edit.setDisplayFormat("dd.MM.yyyy");
    edit.setDateRange({2000, 1, 1}, {2030, 12, 31});
    edit.setDate({2024, 1, 31});

    inPopup(edit, [](QDialog& popup) {
        const QList<WheelCtrl*> wheels = wheelsOf(popup);
        EXPECT_EQ(wheels[2]->items().size(), 31);
        turn(*wheels[1], 1);
        EXPECT_EQ(wheels[0]->items().last(), "29");
        click(popup, "btn_ok");
    });
    EXPECT_EQ(edit.date(), QDate(2024, 2, 29));

    // OK comes while the year is still turning.
    inPopup(edit, [](QDialog& popup) {
        tapRow(*wheelsOf(popup)[2], -1);
        click(popup, "btn_ok");
    });
    EXPECT_EQ(edit.date(), QDate(2023, 2, 28));
}

TEST_F(TouchControls, TheTimeIsWrittenOnOkOnly)
{
    auto& edit = add<TouchTimeEdit>();
    edit.setDisplayFormat("HH:mm");
    edit.setTime({7, 5, 9});
    for (const bool ok : {false, true}) {
        inPopup(edit, [ok](QDialog& popup) {
            turn(*wheelsOf(popup)[1], -3);
            ok ? click(popup, "btn_ok") : QTest::keyClick(&popup, Qt::Key_Escape);
        });
        EXPECT_EQ(edit.time(), QTime(7, ok ? 2 : 5, 9));
    }
}

TEST_F(TouchControls, ATapReachesItsRowAtEveryTouchSize)
{
    for (const int size : {8, 16, 48}) {
        setTouchSettings(size, {}, {}, true);
        NumberWheel wheel;
        wheel.setRange(10, 20);
        wheel.setValue(99);
        turn(wheel, -2);
        EXPECT_EQ(wheel.value(), 18) << size;
        turn(wheel, 1);
        EXPECT_EQ(wheel.value(), 19) << size;
    }
}

TEST(DateFormat, IsSplitIntoThreeSectionsOrRefused)
{
    const std::pair<QString, QString> cases[] = {
        {"yyyy-MM-dd", "y M d -"}, {"dd/MMMM/yy", "d MMM y /"}, {"", ""},         {"yyyyMMdd", ""},
        {"yyyy年M月d日", ""},      {"yyyy-MM-MM", ""},          {"yyyy--dd", ""},
    };
    for (const auto& [format, sections] : cases)
        EXPECT_EQ(PopDateTimeBase::parseDateFormat(format).join(' '), sections) << format;
}

TEST(FontBox, KeepsItsFamiliesWhateverTheFilterOrTheStoredFont)
{
    TouchFontCombo box;
    box.setFontFilters(QFontComboBox::ScalableFonts | QFontComboBox::MonospacedFonts);
    EXPECT_GE(box.count(), QFontDatabase().families().size());
    EXPECT_GE(box.findText("SimSun"), 0);
    for (const QString family : {"Not Installed", "SimSun"}) {
        box.setCurrentFamily(family);
        EXPECT_EQ(box.currentText(), family);
    }

    box.clear();
    box.addItems({"Round", "Square"});
    box.setFontFamilies({"Family A", "Family B"});
    box.setCurrentFamily("Family B");
    EXPECT_EQ(box.currentText(), "Square");
    EXPECT_EQ(box.currentFamily(), "Family B");
    EXPECT_EQ(box.findFamily("SimSun"), 2);
}
