#include "hwsetup/recvcard/MobileRkPanelSetup.h"
#include "link/wire/Protocol.h"
#include "screen/LedScreen.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items += box.itemText(i);
    return items;
}

class RkPanelSetup : public testing::Test
{
protected:
    RkPanelSetup()
    {
        m_screen.setTimeout(300);
        m_card.attach(m_screen);
        m_card.edit([](card::CardState& state) {
            state.inHwSetup = true;
            FpgaParams& fpga = state.config.fpga;
            fpga.grayLevel = 16384;
            fpga.priorityMode = 2;
            fpga.luminanceLevel = 2;
            fpga.clockFreMin = 4;
            fpga.clockFreMax = 9;
            fpga.clockFrequency = 6;
            fpga.rgbGroupType = 1;
            fpga.refreshMulMin = 2;
            fpga.refreshMulMax = 8;
            fpga.refreshMul = 4;
            fpga.refresh = 720;
            fpga.oneRvRange = {512, 256};
        });
        // As the main window does before it opens the dialog.
        EXPECT_TRUE(m_screen.cmdDetectRecvCard(false));
        m_card.clearCommands();
    }

    /// A chain of receiving cards as the card reports it after a detection.
    void layOutCardsOnCard(int rows, int columns, int width, int height)
    {
        m_card.edit([=](card::CardState& state) {
            RecvCardLayout& layout = state.config.recvCards;
            layout.rows = rows;
            layout.columns = columns;
            layout.positions.clear();
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    layout.positions += packCell(row, column);
            layout.columnWidths = QVector<int>(columns, width).toList();
            layout.rowHeights = QVector<int>(rows, height).toList();
            layout.versions = QVector<quint32>(rows * columns, 0x01020304).toList();
            state.config.panel.width = columns * width;
            state.config.panel.height = rows * height;
        });
    }

    QVector<int> writes() const
    {
        return {m_card.commands(CMD_SET_FPGA_PARAM).size(), m_card.commands(CMD_UPDATE_PARAM).size(),
                m_card.commands(CMD_SETUP_RECV_CARD).size()};
    }

    Shell m_shell;
    LedScreen m_screen;
    RunningCard m_card{TestCards::Rk};
    ModalAnswers m_answers;
};

TEST_F(RkPanelSetup, OpensOnWhatTheCardHoldsAndWritesNothing)
{
    {
        MobileRkPanelSetup dialog(m_screen, nullptr);
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_grayscale").currentText(), "16384");
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_priority").currentIndex(), 2);
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_brightness").currentIndex(), 2);
        EXPECT_EQ(itemsOf(child<QComboBox>(dialog, "cmb_freq")),
                  QStringList({"15.625MHz", "13.9MHz", "12.5MHz", "11.36MHz", "10.4MHz", "9.6MHz"}));
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_freq").currentText(), "12.5MHz");
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_hub").currentText(), "QZ-VD36(HUB-75x12)");
        EXPECT_EQ(itemsOf(child<QComboBox>(dialog, "cmb_refresh_acce")), QStringList({"2", "4", "8"}));
        EXPECT_EQ(itemsOf(child<QComboBox>(dialog, "cmb_refresh_rate")),
                  QStringList({"240", "480", "720", "960", "1200"}));
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_refresh_rate").currentText(), "720");
        EXPECT_EQ(child<QLabel>(dialog, "lb_recv_w2").text(), "512");
        EXPECT_TRUE(
            child<QTextEdit>(dialog, "edit_detect").toPlainText().contains("a total of 1 cards found"));
        const auto& tabs = child<QTabWidget>(dialog, "tabWidget");
        EXPECT_FALSE(tabs.isTabEnabled(tabs.indexOf(&child(dialog, "tab_conn"))));
        EXPECT_EQ(writes(), QVector<int>({0, 0, 0}));
    }
    EXPECT_FALSE(m_card.state().inHwSetup) << "closing leaves the set-up mode";
}

TEST_F(RkPanelSetup, APickedValueIsStoredAndSentOnceAndShownOnReopening)
{
    {
        MobileRkPanelSetup dialog(m_screen, nullptr);
        dialog.show();
        choose(dialog, "cmb_freq", 0);
        choose(dialog, "cmb_hub", 0);
        choose(dialog, "cmb_grayscale", 0);
        choose(dialog, "cmb_refresh_acce", 2);
        const QVector<int> sent = writes();
        choose(dialog, "cmb_hub", 0);
        choose(dialog, "cmb_priority", 2);
        EXPECT_EQ(writes(), sent) << "the current items are sent no more";
    }
    const FpgaParams fpga = m_card.state().config.fpga;
    EXPECT_EQ(fpga.clockFrequency, 4);
    EXPECT_EQ(fpga.rgbGroupType, 4);
    EXPECT_EQ(fpga.grayLevel, 256);
    EXPECT_EQ(fpga.refreshMul, 8);
    EXPECT_EQ(m_screen.getFpgaRgbGroupType(), 4);

    m_card.edit([](card::CardState& state) { state.config.fpga.grayLevel = 1024; });
    MobileRkPanelSetup reopened(m_screen, nullptr);
    EXPECT_EQ(child<QComboBox>(reopened, "cmb_hub").currentText(), "HUB-75D420");
    EXPECT_EQ(child<QComboBox>(reopened, "cmb_freq").currentText(), "15.625MHz");
    EXPECT_EQ(child<QComboBox>(reopened, "cmb_grayscale").currentText(), "1024");
    EXPECT_EQ(itemsOf(child<QComboBox>(reopened, "cmb_refresh_rate")).first(), "480");
}

TEST_F(RkPanelSetup, ARefusingOrSilentCardIsReportedAndTheChoiceIsKept)
{
    MobileRkPanelSetup dialog(m_screen, nullptr);
    dialog.show();
    m_card.fail(CMD_SET_FPGA_PARAM, card::Fault::refuse(card::ParametersLocked));
    m_answers.expect([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Error");
        box.reject();
    });
    choose(dialog, "cmb_brightness", 0);
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_EQ(m_screen.getFpgaLuminanceLevel(), 0);
    EXPECT_EQ(m_card.state().config.fpga.luminanceLevel, 2);

    m_card.setFaultRule([](const card::Command&) { return card::Fault{card::Fault::DropRequest}; });
    m_answers.expect([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Error");
        box.reject();
    });
    choose(dialog, "cmb_priority", 0);
    m_answers.expectMessage("Disconnected");
    choose(dialog, "cmb_priority", 1);
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_EQ(m_screen.getFpgaPriorityMode(), 1);
}

TEST_F(RkPanelSetup, SendCardSetupChecksTheTypedSizeAndSendsOneCard)
{
    MobileRkPanelSetup dialog(m_screen, nullptr);
    dialog.show();
    const QSize before = m_screen.getSize();
    type(dialog, "sb_width", "600");
    m_answers.expectMessage("Effective width or height is too small");
    click(dialog, "btn_setup_sendcard");
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_EQ(child<QSpinBox>(dialog, "sb_width").value(), before.width());
    EXPECT_EQ(writes(), QVector<int>({0, 0, 0}));

    type(dialog, "sb_width", "300");
    type(dialog, "sb_height", "1");
    m_answers.expectMessage("Command succeed.");
    click(dialog, "btn_setup_sendcard");
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_EQ(child<QSpinBox>(dialog, "sb_height").value(), 2);

    const card::CardState state = m_card.state();
    EXPECT_EQ(state.config.panel.width, 300);
    EXPECT_EQ(state.config.panel.height, 2);
    EXPECT_EQ(state.config.recvCards.columnWidths, QList<int>({300}));
    EXPECT_EQ(state.config.recvCards.positions, QList<int>({0}));
    EXPECT_EQ(state.recvCardSetups, 1);
    EXPECT_EQ(m_screen.getSize(), QSize(300, 2));
}

TEST_F(RkPanelSetup, AFailedPassOnToTheReceivingCardsIsNoSuccess)
{
    MobileRkPanelSetup dialog(m_screen, nullptr);
    dialog.show();
    m_card.fail(CMD_SETUP_RECV_CARD, card::Fault::refuse(card::ParametersLocked));
    for (const char* button : {"btn_setup_sendcard", "btn_setup_recvcard"}) {
        SCOPED_TRACE(button);
        m_answers.expectMessage("Command failed: ");
        click(dialog, button);
        EXPECT_TRUE(m_answers.isDone());
    }
}

TEST_F(RkPanelSetup, MinOeIsTooSmallOnlyForAPlainModuleBelow48)
{
    const struct
    {
        int minOe;
        quint16 chip;
        bool warns;
    } rows[] = {{47, 0, true}, {48, 0, false}, {47, 300, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.minOe);
        m_card.edit([&](card::CardState& state) {
            state.config.fpga.minOe = row.minOe;
            state.config.module.chipType = row.chip;
        });
        MobileRkPanelSetup dialog(m_screen, nullptr);
        dialog.show();
        EXPECT_EQ(child<QLabel>(dialog, "lb_state").text().contains("Min OE is too small"), row.warns);
        if (row.warns)
            m_answers.expectMessage("Min OE is too small");
        else
            m_answers.expectMessage("Command succeed.");
        click(dialog, "btn_setup_sendcard");
        EXPECT_TRUE(m_answers.isDone());
    }
}

} // namespace
