#include "editors/EffectDlg.h"
#include "pages/text/LedTextPage.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class EffectChooser : public ShellTest
{
protected:
    EffectChooser()
        : page(tree.addPage<LedTextPage>())
    {
        dialog.setPage(&page);
    }

    /// Reads the page and only then listens, as the property panel does.
    QSignalSpy& read()
    {
        dialog.readPageContent();
        dialog.show();
        changes = std::make_unique<QSignalSpy>(&dialog, &EditDlg::pageChanged);
        return *changes;
    }

    QList<int> changeTypes() const
    {
        QList<int> types;
        for (const QList<QVariant>& change : *changes)
            types << change.at(0).toInt();
        return types;
    }

    TestTree tree;
    LedTextPage& page;
    EffectDlg dialog{nullptr};
    std::unique_ptr<QSignalSpy> changes;
};

// The card plays the effect by the number that is stored, so each name must keep its place.
TEST_F(EffectChooser, EachEffectNameStoresItsCardNumber)
{
    const QStringList names{"Random",
                            "Direct",
                            "Always hold",
                            "Continuous move left",
                            "Move left",
                            "Continuous move right",
                            "Move right",
                            "Move up",
                            "Move down",
                            "Wear",
                            "Rain",
                            "Fountain",
                            "Flash",
                            "Reverse flash",
                            "Scroll open",
                            "Scroll close",
                            "Left laser",
                            "Right laser",
                            "Top laser",
                            "Bottom laser",
                            "Stretching to left",
                            "Stretching to right",
                            "Stretching to top",
                            "Stretching to bottom",
                            "From lower left",
                            "From upper left",
                            "From lower right",
                            "From upper right",
                            "Cover from left",
                            "Cover from right",
                            "Cover from top",
                            "Cover from bottom",
                            "Horizontal open",
                            "Horizontal close",
                            "Vertical open",
                            "Vertical close",
                            "Horizontal shutter",
                            "Vertical shutter",
                            "Vertical cross move",
                            "Horizontal cross move",
                            "Vertical cross open",
                            "Horizontal cross open",
                            "Mosaics",
                            "Diamond open",
                            "Diamond close",
                            "Fall",
                            "Tipsy show"};
    read();

    auto& actions = child<QComboBox>(dialog, "cmb_action");
    ASSERT_EQ(actions.count(), names.size());
    EXPECT_EQ(actions.currentText(), "Continuous move left");
    for (int number = 0; number < names.size(); ++number) {
        EXPECT_EQ(actions.itemText(number), names[number]);
        choose(dialog, "cmb_action", number);
        EXPECT_EQ(static_cast<int>(page.getAction()), number) << qPrintable(names[number]);
    }
    EXPECT_EQ(changeTypes(), QVector<int>(names.size(), 1).toList());
}

TEST_F(EffectChooser, SpeedIsStoredWithoutNewFrames)
{
    page.setSpeed(5);
    read();

    auto& speeds = child<QComboBox>(dialog, "cmb_speed");
    ASSERT_EQ(speeds.count(), 64);
    EXPECT_EQ(speeds.itemText(0), "0(Fast)");
    EXPECT_EQ(speeds.itemText(63), "63");
    EXPECT_EQ(speeds.currentIndex(), 5);

    choose(dialog, "cmb_speed", 63);
    EXPECT_EQ(page.getSpeed(), 63);
    EXPECT_EQ(changeTypes(), QList<int>{0});
}

// Only a stay of 0 changes how the content is cut into frames.
TEST_F(EffectChooser, HoldAskForNewFramesOnlyToOrFromZero)
{
    page.setDelay(5);
    read();
    auto& hold = child<QSpinBox>(dialog, "num_hold");
    EXPECT_EQ(hold.value(), 5);
    EXPECT_EQ(hold.maximum(), 255);

    for (const int value : {3, 0, 4, 255})
        hold.setValue(value);
    EXPECT_EQ(page.getDelay(), 255);
    EXPECT_EQ(changeTypes(), (QList<int>{0, 1, 1, 0}));
}

TEST_F(EffectChooser, FillingWritesNothing)
{
    page.setDelay(0);
    page.setSpeed(2);
    const QSignalSpy early(&dialog, &EditDlg::pageChanged);
    read();
    EXPECT_EQ(child<QSpinBox>(dialog, "num_hold").value(), 0);
    EXPECT_EQ(page.getDelay(), 0);
    EXPECT_TRUE(early.isEmpty());
}

TEST_F(EffectChooser, NumberBeyondTheListsShowsNoChoice)
{
    page.setAction(static_cast<PageAction>(PageActionCount));
    page.setSpeed(64);
    read();
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_action").currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_speed").currentIndex(), -1);
}

TEST_F(EffectChooser, ClearAndStepRowsStayHidden)
{
    read();
    for (const char* name : {"lb_clear", "cmb_clear", "lb_step", "cmb_step"})
        EXPECT_FALSE(child(dialog, name).isVisible()) << name;
    EXPECT_EQ(child<QLabel>(dialog, "lb_clear").text(), "Clear:");
    EXPECT_EQ(child<QLabel>(dialog, "lb_action").text(), "Action:");
    EXPECT_TRUE(child<QComboBox>(dialog, "cmb_clear").count() == 0);
}

TEST_F(EffectChooser, WithoutPageNothingIsWritten)
{
    EffectDlg lone(nullptr);
    lone.readPageContent();
    lone.show();
    const QSignalSpy spy(&lone, &EditDlg::pageChanged);
    child<QSpinBox>(lone, "num_hold").setValue(7);
    choose(lone, "cmb_speed", 3);

    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(child<QComboBox>(lone, "cmb_action").count(), 0);
    EXPECT_TRUE(Shell::logFileText().contains("readPageContent:m_page is null."));
}

} // namespace
