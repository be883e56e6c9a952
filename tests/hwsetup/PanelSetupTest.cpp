#include "hwsetup/panel/MobilePanelSetup.h"
#include "hwsetup/panel/MobileRmPanelSetup.h"
#include "hwsetup/scan/DlgSmartScan.h"
#include "screen/LedScreen.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PanelSetup : public testing::Test
{
protected:
    /// The screen is connected to a card that holds its panel with \a change.
    void connect(quint16 model, const std::function<void(PanelConfig&)>& change = {})
    {
        m_card.reset(); // Its port is taken until it is gone.
        m_card = std::make_unique<RunningCard>(model);
        m_card->attach(m_screen);
        m_card->edit([&](card::CardState& state) {
            if (change)
                change(state.config.panel);
        });
        m_card->clearCommands();
    }

    PanelConfig onCard() const { return m_card->state().config.panel; }

    void setUp(QDialog& dialog, const QString& outcome)
    {
        m_answers.expectMessage(outcome);
        click(dialog, "btnOK");
        EXPECT_TRUE(m_answers.isDone());
    }

    static QString shown(const QDialog& dialog, const char* combo)
    {
        return child<QComboBox>(dialog, combo).currentText();
    }

    Shell m_shell;
    LedScreen m_screen;
    std::unique_ptr<RunningCard> m_card;
    ModalAnswers m_answers;
};

TEST_F(PanelSetup, ShowsTheCardsPanelAndWritesAChangeThatTheCardThenHolds)
{
    connect(TestCards::Older, [](PanelConfig& panel) {
        panel.width = 192;
        panel.height = 48;
        panel.colorType = 2;
        panel.freq = 3;
        panel.dutyCycle = 50;
        panel.hideTime = 63;
        panel.oePolar = 1;
    });
    {
        MobilePanelSetup dialog(true, m_screen, nullptr);
        dialog.show();
        EXPECT_EQ(child<QLineEdit>(dialog, "edtW").text(), "192");
        EXPECT_EQ(shown(dialog, "cmbColor"), "RG");
        EXPECT_EQ(shown(dialog, "cmb_freq"), "3.0");
        EXPECT_EQ(shown(dialog, "cmb_freq_2"), "50%");
        EXPECT_EQ(shown(dialog, "cmb_blanking"), "63(Max)");
        EXPECT_EQ(shown(dialog, "cmbOP"), "+");
        EXPECT_FALSE(m_card->codes().contains(CMD_UPDATE_PARAM));

        click(dialog, "btnMore");
        type(dialog, "edtH", "64");
        choose(dialog, "cmb_freq", 1);
        choose(dialog, "cmb_blanking", 0);
        choose(dialog, "cmbDP", 1);
        setUp(dialog, "Command succeed.");
    }
    const PanelConfig held = onCard();
    EXPECT_EQ(held.size(), QSize(192, 64));
    EXPECT_EQ(held.freq, 2.5);
    EXPECT_EQ(held.hideTime, 5);
    EXPECT_EQ(held.dataPolar, 1);
    EXPECT_EQ(held.oePolar, 1);

    const MobilePanelSetup reopened(true, m_screen, nullptr);
    EXPECT_EQ(child<QLineEdit>(reopened, "edtH").text(), "64");
    EXPECT_EQ(shown(reopened, "cmb_blanking"), "5(Min)");
}

TEST_F(PanelSetup, AFrequencyOrDutyCycleThatNoItemShowsIsWrittenAsTheFirstItem)
{
    // Every other value that no item shows, and an emptied size, stay as the card has them.
    const auto unlisted = [](PanelConfig& panel) {
        panel.dutyCycle = 33;
        panel.freq = 3.3;
        panel.rgbSequence = 5;
    };
    for (const quint16 model : {TestCards::Older, TestCards::Rz}) {
        SCOPED_TRACE(model);
        connect(model, unlisted);
        const bool rm = model == TestCards::Rz;
        std::unique_ptr<QDialog> dialog;
        if (rm)
            dialog = std::make_unique<MobileRmPanelSetup>(false, m_screen, nullptr);
        else
            dialog = std::make_unique<MobilePanelSetup>(false, m_screen, nullptr);
        dialog->show();
        EXPECT_FALSE(child(*dialog, "btnMore").isVisible());
        EXPECT_EQ(shown(*dialog, rm ? "cmb_duty" : "cmb_freq_2"), "5%");
        EXPECT_EQ(shown(*dialog, "cmb_freq"), "2.0");
        if (!rm) {
            EXPECT_EQ(child<QComboBox>(*dialog, "cmbPixel").currentIndex(), -1);
        }

        type(*dialog, "edtW", "");
        choose(*dialog, "cmbColor", 2);
        setUp(*dialog, "Command succeed.");
        const PanelConfig held = onCard();
        EXPECT_EQ(held.dutyCycle, 5);
        EXPECT_DOUBLE_EQ(held.freq, 2.0);
        EXPECT_EQ(held.rgbSequence, 5);
        EXPECT_EQ(held.width, 256);
        EXPECT_EQ(held.colorType, 3);
    }
}

TEST_F(PanelSetup, TheDialogTakesTheHeightOfTheRowsItShows)
{
    connect(TestCards::Older);
    MobilePanelSetup dialog(true, m_screen, nullptr);
    dialog.show();
    const int collapsed = dialog.height();
    click(dialog, "btnMore");
    QApplication::processEvents();
    // Squeezed rows cut their texts; a window of the form's fixed height would leave three rows in an empty
    // one.
    EXPECT_GE(dialog.height(), dialog.sizeHint().height());
    EXPECT_GT(dialog.height(), collapsed);
    click(dialog, "btnMore");
    EXPECT_EQ(dialog.height(), collapsed);

    MobilePanelSetup basic(false, m_screen, nullptr);
    basic.show();
    EXPECT_EQ(basic.height(), basic.sizeHint().height()) << "the hidden MORE button left its room";
}

TEST_F(PanelSetup, TheFailureTextTellsWhetherTheCardWasReadAtOpening)
{
    // The RZ and RNY series point to the USB disk in the opposite case from the other families.
    const QString usbDisk = "Parameters has saved, please update the parameters by U-Disk.";
    connect(TestCards::Older);
    m_card->fail(CMD_UPDATE_PARAM, card::Fault::refuse(card::ParametersLocked));
    {
        MobilePanelSetup dialog(true, m_screen, nullptr);
        dialog.show();
        setUp(dialog, "Command failed: ");
    }
    {
        MobileRmPanelSetup dialog(true, m_screen, nullptr);
        dialog.show();
        setUp(dialog, usbDisk);
        EXPECT_TRUE(dialog.isVisible());
    }
    m_card->setFaultRule([](const card::Command&) { return card::Fault{card::Fault::DropRequest}; });
    m_screen.setTimeout(10);
    MobilePanelSetup panel(true, m_screen, nullptr);
    panel.show();
    type(panel, "edtW", "128");
    setUp(panel, usbDisk);
    EXPECT_EQ(m_screen.getWidth(), 128);

    MobileRmPanelSetup rm(true, m_screen, nullptr);
    rm.show();
    type(rm, "edtW", "160");
    setUp(rm, "Command failed: ");
    EXPECT_EQ(m_screen.getWidth(), 160);
}

TEST_F(PanelSetup, APickedScanTypeIsKeptWithoutSetup)
{
    connect(TestCards::Older);
    MobilePanelSetup dialog(true, m_screen, nullptr);
    dialog.show();
    click(dialog, "btnMore");
    auto& scan = child<QComboBox>(dialog, "cmbScan");
    const int other = scan.currentIndex() == 0 ? 1 : 0;
    choose(dialog, "cmbScan", other);
    EXPECT_EQ(m_screen.getScanType(), scan.itemData(other).toString());
    EXPECT_FALSE(m_card->codes().contains(CMD_UPDATE_PARAM));
}

TEST_F(PanelSetup, TheFullColourSeriesSetTheirScanTimingAndHideWhatTheyDoNotUse)
{
    for (const quint16 model : {TestCards::Rz, TestCards::Rny}) {
        connect(model, [](PanelConfig& panel) {
            panel.grayScale = 8;
            panel.dutyCycle = 33;
            panel.scanMode = 2;
        });
        {
            MobileRmPanelSetup dialog(true, m_screen, nullptr);
            dialog.show();
            EXPECT_EQ(shown(dialog, "cmb_grayscale"), "256(True color)");
            EXPECT_EQ(shown(dialog, "cmb_scan"), "Image");
            EXPECT_EQ(child<QTabWidget>(dialog, "tabWidget").tabText(1), "Scan Setup");
            click(dialog, "btnMore");
            for (const char* hidden : {"lb_wb", "cmb_wb", "moduleWrapLabel", "cmb_module"})
                EXPECT_FALSE(child(dialog, hidden).isVisible()) << hidden;
            EXPECT_FALSE(m_card->codes().contains(CMD_UPDATE_PARAM));

            choose(dialog, "cmb_grayscale", 0);
            choose(dialog, "cmb_optimize", 2);
            type(dialog, "edtW", "");
            setUp(dialog, "Command succeed.");
        }
        const PanelConfig held = onCard();
        EXPECT_EQ(held.grayScale, 1) << model;
        EXPECT_EQ(held.dutyCycle, 5) << "one that no item shows leaves the first";
        EXPECT_EQ(held.optimize, 2);
        EXPECT_EQ(held.width, m_screen.getWidth());

        const MobileRmPanelSetup reopened(false, m_screen, nullptr);
        EXPECT_EQ(shown(reopened, "cmb_grayscale"), "None(7 colors)");
    }
}

TEST_F(PanelSetup, EscapeInTheScanTabClosesTheDialogAndLeavesTheChooserInItsTab)
{
    connect(TestCards::Rz);
    MobileRmPanelSetup dialog(true, m_screen, nullptr);
    dialog.show();
    auto* chooser = dialog.findChild<DlgSmartScan*>();
    ASSERT_TRUE(chooser);
    child<QTabWidget>(dialog, "tabWidget").setCurrentWidget(chooser);
    QTest::keyClick(&child(*chooser, "list"), Qt::Key_Escape);
    EXPECT_FALSE(chooser->isHidden());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
