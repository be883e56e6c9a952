#include "hwsetup/network/DlgInnerNetSetup.h"
#include "screen/LedScreen.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Sandbox.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class NetworkSetup : public testing::Test
{
protected:
    static void pressOk(DlgInnerNetSetup& dialog)
    {
        click(*child<QDialogButtonBox>(dialog, "buttonBox").button(QDialogButtonBox::Ok));
    }

    static QString text(const QWidget& dialog, const char* name)
    {
        return child<QLineEdit>(dialog, name).text();
    }

    Shell m_shell;
    LedScreen m_screen;
    ModalAnswers m_answers;
};

TEST_F(NetworkSetup, ShowsTheCardsSettingsAndTheNextCommandFollowsTheNewAddress)
{
    // The dialog stores no port above 32767, which a free port of the system is: the moved card must take
    // the fixed one.
    if (!Sandbox::hasPrivateNetwork())
        GTEST_SKIP() << "no network of its own";
    RunningCard card(TestCards::Older);
    RunningCard moved(TestCards::Older, ipv4(127, 0, 0, 2));
    card.edit([](card::CardState& state) { state.config.lan.subMask = {ipv4(255, 255, 0, 0)}; });
    card.attach(m_screen);
    {
        DlgInnerNetSetup dialog(m_screen, nullptr);
        dialog.show();
        EXPECT_EQ(text(dialog, "txt_submask"), "255.255.0.0");
        EXPECT_TRUE(child(dialog, "groupBox_lan").isVisible());
        EXPECT_FALSE(child(dialog, "groupBox_wifi").isVisible());
        EXPECT_FALSE(child(dialog, "txt_name").isEnabled()) << "local work type";
        EXPECT_TRUE(card.commands(CMD_UPDATE_PARAM).isEmpty()) << "opening only reads";

        type(dialog, "txt_submask", "255.255.255.128");
        type(dialog, "txt_ip", "127.000.000.002");
        type(dialog, "txt_port", QString::number(moved.port()));
        child<QSpinBox>(dialog, "sb_newid").setValue(7);
        m_answers.expectMessage("Command succeed.");
        pressOk(dialog);
        EXPECT_TRUE(m_answers.isDone());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    const CardConfig held = card.state().config;
    EXPECT_EQ(held.lan.subMask.value, ipv4(255, 255, 255, 128));
    EXPECT_EQ(held.lan.localIp.value, ipv4(127, 0, 0, 2)) << "decimal, not octal";
    EXPECT_EQ(held.panel.panelId, 7);

    EXPECT_EQ(m_screen.getCardIp(), "127.0.0.2");
    EXPECT_EQ(m_screen.getScreenId(), 7);
    EXPECT_TRUE(m_screen.cmdReadVersion());
    EXPECT_FALSE(moved.commands().isEmpty()) << "the next command went to the new address";

    LedScreen fresh;
    card.point(fresh);
    const DlgInnerNetSetup reopened(fresh, nullptr);
    EXPECT_EQ(text(reopened, "txt_submask"), "255.255.255.128");
    EXPECT_EQ(child<QSpinBox>(reopened, "sb_newid").value(), 7);
}

TEST_F(NetworkSetup, AnyUnreadableAddressIsAnIpErrorAndNothingIsStored)
{
    RunningCard card(TestCards::Older);
    card.attach(m_screen);
    DlgInnerNetSetup dialog(m_screen, nullptr);
    dialog.show();
    choose(dialog, "cmb_mode", 1);
    const CardConfig before = m_screen.getConfig();
    card.clearCommands();
    for (const char* field : {"txt_ip", "txt_submask", "txt_gateway", "txt_dns"}) {
        for (const char* wrong : {"10.0.0.256", "10.0.0", "ten"}) {
            SCOPED_TRACE(std::string(field) + " " + wrong);
            const QString kept = text(dialog, field);
            type(dialog, field, wrong);
            type(dialog, "txt_port", "6000");
            m_answers.expectMessage("IP Error!");
            pressOk(dialog);
            EXPECT_TRUE(m_answers.isDone());
            EXPECT_EQ(m_screen.getLocalPort(), before.lan.localPort);
            type(dialog, field, kept);
        }
    }
    EXPECT_EQ(m_screen.getDnsText(), ipv4Text(before.wan.dns.value));
    EXPECT_TRUE(card.codes().isEmpty());
}

TEST_F(NetworkSetup, PortsFallBackAndAnUnlistedApnBecomesTheFirstItem)
{
    RunningCard card(TestCards::Older);
    card.edit([](card::CardState& state) { state.config.wan.apn = QString("SHOPNET"); });
    card.attach(m_screen);
    const struct
    {
        const char* port;
        const char* serverPort;
        int stored;
        int storedServer;
    } rows[] = {{"80", "80", 5959, 5950}, {"40000", "2000", 5959, 2000}, {"2000", "x", 2000, 5950}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.port);
        DlgInnerNetSetup dialog(m_screen, nullptr);
        dialog.show();
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_apn").currentText(), "CMNET");
        EXPECT_EQ(child<QComboBox>(dialog, "cmb_apn").count(), 4);
        choose(dialog, "cmb_mode", 1);
        type(dialog, "txt_ip", card.addressText());
        type(dialog, "txt_port", row.port);
        type(dialog, "txt_svrport", row.serverPort);
        m_answers.expectMessage({});
        pressOk(dialog);
        EXPECT_EQ(m_screen.getLocalPort(), row.stored);
        EXPECT_EQ(m_screen.getRemotePort(), row.storedServer);
        EXPECT_EQ(m_screen.getApn(), "CMNET");
        // The card keeps its port; the next dialog must reach it.
        card.point(m_screen);
    }

    DlgInnerNetSetup dialog(m_screen, nullptr);
    dialog.show();
    choose(dialog, "cmb_apn", 1);
    type(dialog, "txt_ip", card.addressText());
    m_answers.expectMessage({});
    pressOk(dialog);
    EXPECT_EQ(card.state().config.wan.apn.text(), "UNINET");
}

TEST_F(NetworkSetup, SerialCardWithABaudRateThatNoItemShowsGetsTheUsualRate)
{
    RunningCard card(TestCards::Clockless);
    card.attach(m_screen);
    card.edit([](card::CardState& state) { state.config.panel.defBaud = 19200; });
    DlgInnerNetSetup dialog(m_screen, nullptr);
    dialog.show();
    EXPECT_TRUE(child(dialog, "groupBox_baud").isVisible());
    EXPECT_FALSE(child(dialog, "groupBox_lan").isVisible());
    EXPECT_EQ(child<QLabel>(dialog, "lb_baudinfo").text(), "Current baudrate is 19200");
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_baud").currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_baud").count(), 4);
    m_answers.expectMessage("Command succeed.");
    pressOk(dialog);
    EXPECT_EQ(m_screen.getDefBaud(), 57600);
    EXPECT_EQ(card.state().config.panel.defBaud, 57600);
}

TEST_F(NetworkSetup, WifiCardShowsOnlyTheHintAndRefusalKeepsTheDialogOpen)
{
    RunningCard card(TestCards::Wifi);
    card.attach(m_screen);
    DlgInnerNetSetup dialog(m_screen, nullptr);
    dialog.show();
    EXPECT_TRUE(child(dialog, "groupBox_wifi").isVisible());
    EXPECT_TRUE(child(dialog, "groupBox_id").isVisible());
    EXPECT_FALSE(child(dialog, "groupBox_lan").isVisible());
    EXPECT_FALSE(child(dialog, "groupBox_baud").isVisible());
    EXPECT_EQ(child<QLabel>(dialog, "lb_wifiinfo").text(), "Please configrue the LAN parameter in web page!");

    card.fail(CMD_UPDATE_PARAM, card::Fault::refuse(card::ParametersLocked));
    m_answers.expectMessage("Command failed: ");
    pressOk(dialog);
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(card.commands(CMD_UPDATE_PARAM).size(), 1);
    EXPECT_EQ(card.commands(CMD_UPDATE_PARAM)[0].sub1, PanelGroup) << "the panel group only";
}

} // namespace
