#include "hwsetup/recvcard/MobileRkPanelSetup.h"
#include "hwsetup/recvcard/RecvcardAdvanceDlg.h"
#include "hwsetup/scan/DlgSmartScan.h"
#include "link/wire/Protocol.h"
#include "screen/LedScreen.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "widgets/ArrowTableWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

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
        EXPECT_EQ(tabs.indexOf(&child(dialog, "tab_conn")), -1) << "one card needs no connection tab";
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

TEST_F(RkPanelSetup, TheRowEncoderIsNamedAsTheModuleHasIt)
{
    const struct
    {
        quint8 own138;
        const char* shown;
    } rows[] = {{1, "With 138"}, {0, "None 138"}};
    for (const auto& row : rows) {
        m_card.edit([&](card::CardState& state) { state.config.module.own138 = row.own138; });
        const MobileRkPanelSetup dialog(m_screen, nullptr);
        EXPECT_EQ(child<QLabel>(dialog, "lb_row_encoder_info").text(), row.shown) << int(row.own138);
    }
}

TEST_F(RkPanelSetup, EscapeInTheScanTabClosesTheDialogAndLeavesTheChooserInItsTab)
{
    MobileRkPanelSetup dialog(m_screen, nullptr);
    dialog.show();
    auto* chooser = dialog.findChild<DlgSmartScan*>();
    ASSERT_TRUE(chooser);
    child<QTabWidget>(dialog, "tabWidget").setCurrentWidget(chooser);
    QTest::keyClick(&child(*chooser, "list"), Qt::Key_Escape);
    EXPECT_FALSE(chooser->isHidden());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(RkPanelSetup, DetectionListsTheCardsAndOffersTheirConnection)
{
    MobileRkPanelSetup dialog(m_screen, nullptr);
    dialog.show();
    layOutCardsOnCard(2, 3, 64, 32);
    click(dialog, "btn_detect");
    const QString report = child<QTextEdit>(dialog, "edit_detect").toPlainText();
    EXPECT_TRUE(report.contains("a total of 6 cards found:")) << qPrintable(report);
    EXPECT_TRUE(report.contains("Number 6 receive card, version number:1.2.3.4")) << qPrintable(report);
    const auto& tabs = child<QTabWidget>(dialog, "tabWidget");
    EXPECT_NE(tabs.indexOf(&child(dialog, "tab_conn")), -1);

    m_card.setFaultRule([](const card::Command&) { return card::Fault{card::Fault::DropRequest}; });
    m_answers.expectMessage("Can't connect to controller.");
    click(dialog, "btn_detect");
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_EQ(child<QTextEdit>(dialog, "edit_detect").toPlainText(), m_screen.getErrorText());
    EXPECT_TRUE(child(dialog, "btn_detect").isEnabled());
}

/// The cards as the user clicks them: a chain that snakes back along the second row.
const QList<QPoint> SnakeOrder = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};

class RkConnectionTable : public RkPanelSetup
{
protected:
    RkConnectionTable()
    {
        layOutCardsOnCard(2, 3, 64, 32);
        m_screen.setSize({192, 64});
    }

    void pressCell(QDialog& dialog, QPoint cell)
    {
        auto& table = child<QTableWidget>(dialog, "tableWidget");
        emit table.cellPressed(cell.y(), cell.x());
    }

    QString cellText(QDialog& dialog, int row, int column)
    {
        return child<QTableWidget>(dialog, "tableWidget").item(row, column)->text();
    }
};

TEST_F(RkConnectionTable, SixCardsLaidOut2x3AreSentInTheOrderClicked)
{
    MobileRkPanelSetup dialog(m_screen, nullptr);
    dialog.show();
    const auto& tabs = child<QTabWidget>(dialog, "tabWidget");
    ASSERT_NE(tabs.indexOf(&child(dialog, "tab_conn")), -1);
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_row").text(), "2");
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_column").text(), "3");

    click(dialog, "btn_conn_reset");
    QList<int> expected;
    for (const QPoint& cell : SnakeOrder) {
        pressCell(dialog, cell);
        expected += packCell(cell.y(), cell.x());
    }
    pressCell(dialog, SnakeOrder.first());
    m_answers.expectMessage("Command succeed.");
    click(dialog, "btn_setup_connect");
    ASSERT_TRUE(m_answers.isDone());

    const card::CardState state = m_card.state();
    EXPECT_EQ(state.config.recvCards.positions, expected) << "a cell clicked twice is chained once";
    EXPECT_EQ(state.config.recvCards.columnWidths, QList<int>({64, 64, 64}));
    EXPECT_EQ(state.config.recvCards.rowHeights, QList<int>({32, 32}));
    EXPECT_EQ(state.recvCardSetups, 1);
    EXPECT_EQ(m_screen.getRecvCardPos(), expected);
}

TEST_F(RkConnectionTable, TheCellsShowTheSizesThatAreSent)
{
    MobileRkPanelSetup dialog(m_screen, nullptr);
    dialog.show();
    type(dialog, "edit_width", "50");
    type(dialog, "edit_height", "20");
    click(dialog, "btn_conn_reset");
    EXPECT_EQ(cellText(dialog, 1, 2), "Card:6\nWidth:64\nHeight:32") << "Reset writes no text";
    type(dialog, "edit_width", "40");
    click(dialog, "btn_recv_setup");
    EXPECT_EQ(cellText(dialog, 1, 2), "接收卡:6\n宽度:40\n高度:20");
    type(dialog, "edit_width", "50");
    click(dialog, "btn_recv_setup");
    EXPECT_EQ(cellText(dialog, 0, 0), "接收卡:1\n宽度:50\n高度:20");

    for (const QPoint& cell : SnakeOrder)
        pressCell(dialog, cell);
    m_answers.expectMessage("total width&height and screen width&height does not match", QMessageBox::No);
    click(dialog, "btn_setup_connect");
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_EQ(m_card.commands(CMD_SET_FPGA_PARAM).size(), 0) << "No sends nothing";
    EXPECT_EQ(m_screen.getRecvColWidths(), QList<int>({50, 50, 50})) << "but the layout is kept";
}

TEST_F(RkConnectionTable, AnUnfinishedChainIsNotStored)
{
    MobileRkPanelSetup dialog(m_screen, nullptr);
    dialog.show();
    click(dialog, "btn_conn_reset");
    pressCell(dialog, {0, 0});
    pressCell(dialog, {1, 0});
    click(dialog, "btn_conn_back");
    click(dialog, "btn_conn_back");
    click(dialog, "btn_conn_back");
    pressCell(dialog, {2, 1});
    m_answers.expectMessage("Did not complete the receive card connection settings");
    click(dialog, "btn_setup_connect");
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_EQ(m_screen.getRecvCardPos().size(), 6) << "the card's chain stays";
    EXPECT_TRUE(m_card.commands(CMD_SET_FPGA_PARAM).isEmpty());
}

TEST_F(RkConnectionTable, RowsAndColumnsGrowWithIdleCellsAndStartTheChainAfresh)
{
    MobileRkPanelSetup dialog(m_screen, nullptr);
    dialog.show();
    auto& table = child<ArrowTableWidget>(dialog, "tableWidget");
    type(dialog, "edit_row", "2");
    type(dialog, "edit_row", "0");
    EXPECT_EQ(table.rowCount(), 2) << "the same count, or none, changes nothing";

    type(dialog, "edit_row", "3");
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(cellText(dialog, 2, 0), "Card:7\nWidth:64\nHeight:32");
    EXPECT_TRUE(table.arrowCells().isEmpty());

    type(dialog, "edit_column", "4");
    EXPECT_EQ(cellText(dialog, 0, 3), "Card: \nWidth:64\nHeight:32");
    pressCell(dialog, {3, 1});
    type(dialog, "edit_width", "48");
    EXPECT_EQ(cellText(dialog, 0, 3), "Card:4\nWidth:48\nHeight:32") << "numbered when written again";
    type(dialog, "edit_height", "16");
    EXPECT_EQ(cellText(dialog, 1, 3), "Card:8\nWidth:48\nHeight:16");

    // A selection that the table has lost since changes nothing.
    pressCell(dialog, {3, 2});
    type(dialog, "edit_column", "2");
    type(dialog, "edit_width", "99");
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(cellText(dialog, 0, 1), "Card:2\nWidth:64\nHeight:32");
}

TEST_F(RkPanelSetup, AdvancedValuesAreShownAndEachChangeIsSent)
{
    m_card.edit([](card::CardState& state) {
        FpgaParams& fpga = state.config.fpga;
        fpga.gamma = 2.3;
        fpga.redCorrection = 100;
        fpga.greenCorrection = 70;
        fpga.blueCorrection = 90;
        fpga.outputMode = 4;
        fpga.lineBlank = 1;
        fpga.dutyCycle = 7;
    });
    {
        RecvcardAdvanceDlg dialog(m_screen, nullptr);
        dialog.show();
        EXPECT_EQ(child<QSlider>(dialog, "slider_wb").value(), 23);
        EXPECT_EQ(child<QLabel>(dialog, "lb_wb_value").text(), "2.3");
        EXPECT_EQ(child<QLabel>(dialog, "lb_green_value").text(), "70%");
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_output").currentText(), "Four separate output");
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_duty").currentIndex(), -1);
        EXPECT_EQ(child<QSpinBox>(dialog, "spin_blank").value(), 5);
        EXPECT_TRUE(m_card.commands(CMD_SET_FPGA_PARAM).isEmpty()) << "opening sends nothing";

        child<QSlider>(dialog, "slider_green").setValue(80);
        child<QSlider>(dialog, "slider_wb").setValue(26);
        choose(dialog, "cmb_output", 1);
        choose(dialog, "cmb_phase", 2);
        EXPECT_EQ(m_card.commands(CMD_SET_FPGA_PARAM).size(), 3) << "the phase held already";
    }
    const FpgaParams fpga = m_card.state().config.fpga;
    EXPECT_EQ(fpga.greenCorrection, 80);
    EXPECT_EQ(fpga.redCorrection, 100);
    EXPECT_EQ(fpga.blueCorrection, 90);
    EXPECT_DOUBLE_EQ(fpga.gamma, 2.6);
    EXPECT_EQ(fpga.outputMode, 2);

    RecvcardAdvanceDlg reopened(m_screen, nullptr);
    EXPECT_EQ(child<QComboBox>(reopened, "cmb_output").currentText(), "Two separate output");
    EXPECT_EQ(child<QLabel>(reopened, "lb_wb_value").text(), "2.6");
}

TEST_F(RkPanelSetup, AdvancedChangesOfAnUnreachableCardAreOnlyKept)
{
    RecvcardAdvanceDlg dialog(m_screen, nullptr);
    dialog.show();
    m_card.fail(CMD_SET_FPGA_PARAM, card::Fault::refuse(card::ParametersLocked));
    m_answers.expect([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Error");
        box.reject();
    });
    child<QSlider>(dialog, "slider_red").setValue(50);
    ASSERT_TRUE(m_answers.isDone());

    m_card.setFaultRule([](const card::Command&) { return card::Fault{card::Fault::DropRequest}; });
    m_answers.expect([](QDialog& box) { box.reject(); });
    child<QSlider>(dialog, "slider_blue").setValue(40);
    ASSERT_TRUE(m_answers.isDone());
    child<QSlider>(dialog, "slider_blue").setValue(30);
    EXPECT_EQ(m_screen.getFpgaBlueCorrection(), 30) << "kept without a word once the card is silent";
    EXPECT_EQ(m_screen.getFpgaRedCorrection(), 50);
}

} // namespace
