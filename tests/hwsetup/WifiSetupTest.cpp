#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "hwsetup/wifi/DlgWifi.h"
#include "hwsetup/wifi/DlgWifiInfo.h"
#include "hwsetup/wifi/WifiInfo.h"
#include "platform/imagefile/Scrambler.h"
#include "screen/LedScreen.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int StationVersion = 200;

class WifiSetup : public testing::Test
{
protected:
    void attach(int moduleVersion = StationVersion, int mode = WifiAccessPoint)
    {
        m_card.edit([&](card::CardState& state) {
            state.config.wifi.version = moduleVersion;
            state.config.wifi.mode = mode;
        });
        m_card.attach(m_screen);
    }

    static QString tip(const DlgWifi& dialog) { return child<QLabel>(dialog, "lb_tip").text(); }

    static WifiInfoList remembered()
    {
        WifiInfoList list;
        list.load(WifiInfoList::defaultPath());
        return list;
    }

    Shell m_shell;
    RunningCard m_card{TestCards::Wifi};
    LedScreen m_screen;
    ModalAnswers m_answers;
};

TEST_F(WifiSetup, ShowsTheAccessPointOfTheCardAndSetsANewOne)
{
    attach();
    {
        DlgWifi dialog(&m_screen, nullptr);
        dialog.show();
        EXPECT_EQ(child<QLineEdit>(dialog, "edt_ap_name").text(), "Lumetra-6500");
        EXPECT_EQ(child<QLineEdit>(dialog, "edt_ap_pwd").echoMode(), QLineEdit::PasswordEchoOnEdit);
        EXPECT_TRUE(child(dialog, "rb_ap").isVisible());
        EXPECT_FALSE(child(dialog, "rb_remote").isVisible());
        EXPECT_TRUE(m_card.commands(CMD_SET_WIFI).isEmpty()) << "opening only reads";

        type(dialog, "edt_ap_name", "Bakery");
        type(dialog, "edt_ap_pwd", "crust4ev");
        click(dialog, "btn_setup");
        EXPECT_TRUE(tip(dialog).contains("green") && tip(dialog).contains("Command succeed.")) << tip(dialog);
    }
    EXPECT_EQ(m_card.state().config.wifi.apSsid, "Bakery");
    EXPECT_EQ(m_card.state().config.wifi.apPassword, "crust4ev");

    LedScreen fresh;
    m_card.attach(fresh);
    const DlgWifi reopened(&fresh, nullptr);
    EXPECT_EQ(child<QLineEdit>(reopened, "edt_ap_name").text(), "Bakery");
}

TEST_F(WifiSetup, TheSlotsAreConnectedByNameInTheirOrderAndTheEncodingIsRecorded)
{
    const QMetaObject& meta = DlgWifi::staticMetaObject;
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        names += meta.method(i).methodSignature();
    EXPECT_EQ(names, QStringList({"on_rb_ap_clicked()", "on_rb_lan_clicked()", "on_rb_remote_clicked()",
                                  "on_btn_setup_clicked()", "on_edt_ap_name_textChanged(QString)",
                                  "on_cmb_encoding_currentIndexChanged(int)",
                                  "on_edt_lan_ssid_textChanged(QString)", "on_lb_sn_linkActivated(QString)",
                                  "on_btn_copy_clicked()", "on_btn_refresh_clicked()",
                                  "on_btn_look_clicked()", "on_chk_save_clicked(bool)"}));

    attach(StationVersion, WifiStation);
    DlgWifi dialog(&m_screen, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.textEncoding(), 0);
    choose(dialog, "cmb_encoding", 1);
    EXPECT_EQ(dialog.textEncoding(), 1);
    type(dialog, "edt_lan_ssid", "Bakery-5G");
    click(dialog, "btn_setup");
    EXPECT_EQ(m_card.state().config.wifi.routerSsid, "Bakery-5G") << "the encoding changes nothing sent";
}

TEST_F(WifiSetup, AccessPointPasswordMustBeEightMixedCharacters)
{
    attach();
    const struct
    {
        QString password;
        const char* refusal;
    } rows[] = {
        {"12345678", "too simple"},           {"abcdEFGH", "too simple"}, {"abc", "must be 8 characters"},
        {"abcdéf12", "must be 8 characters"}, {"ab12cd34", nullptr},      {"", nullptr},
    };
    DlgWifi dialog(&m_screen, nullptr);
    dialog.show();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.password.toStdString());
        m_card.clearCommands();
        type(dialog, "edt_ap_pwd", row.password);
        click(dialog, "btn_setup");
        if (row.refusal) {
            EXPECT_TRUE(tip(dialog).contains(row.refusal, Qt::CaseInsensitive)) << tip(dialog);
            EXPECT_TRUE(m_card.commands(CMD_SET_WIFI).isEmpty());
        } else {
            EXPECT_TRUE(tip(dialog).contains("Command succeed.")) << tip(dialog);
        }
    }
}

TEST_F(WifiSetup, NameIsCutToWholeCharactersWithinTwentyThreeBytes)
{
    DlgWifi dialog(nullptr, nullptr);
    auto& name = child<QLineEdit>(dialog, "edt_ap_name");
    name.setText(QString("Bäckerei-am-Markt-€€€"));
    EXPECT_EQ(name.text(), "Bäckerei-am-Markt-€");
    EXPECT_LE(name.text().toUtf8().size(), 23);
}

TEST_F(WifiSetup, RefusingOrSilentCardIsAFailure)
{
    attach();
    {
        m_card.fail(CMD_SET_WIFI, card::Fault::refuse(card::ParametersLocked));
        DlgWifi dialog(&m_screen, nullptr);
        dialog.show();
        click(dialog, "btn_setup");
        EXPECT_TRUE(tip(dialog).contains("maroon") && tip(dialog).contains("Command failed:")) << tip(dialog);
    }
    m_card.fail(CMD_READ_WIFI, card::Fault::refuse(card::ParametersLocked));
    {
        const DlgWifi dialog(&m_screen, nullptr);
        EXPECT_TRUE(tip(dialog).contains("Command failed:"))
            << "a refused read looked like the card's settings";
        EXPECT_TRUE(child(dialog, "btn_setup").isEnabled());
    }
    m_card.setFaultRule([](const card::Command&) { return card::Fault{card::Fault::DropRequest}; });
    m_screen.setTimeout(100);
    {
        const DlgWifi dialog(&m_screen, nullptr);
        EXPECT_FALSE(child(dialog, "btn_setup").isEnabled());
        EXPECT_TRUE(tip(dialog).contains("Must connected to LED Screen first.")) << tip(dialog);
    }
}

TEST_F(WifiSetup, OldModuleAwayFromAccessPointModeCannotBeSetUp)
{
    attach(3, WifiStation);
    DlgWifi dialog(&m_screen, nullptr);
    dialog.show();
    EXPECT_FALSE(child(dialog, "rb_lan").isVisible());
    EXPECT_TRUE(child(dialog, "edt_ap_name").isVisible());
    EXPECT_FALSE(child(dialog, "btn_setup").isEnabled());
    EXPECT_TRUE(tip(dialog).contains("only be used when controller is under the AP mode")) << tip(dialog);
}

TEST_F(WifiSetup, RemoteModeOpensAsStationWhoseAddressesAreDecimal)
{
    attach(StationVersion, WifiRemote);
    DlgWifi dialog(&m_screen, nullptr);
    dialog.show();
    EXPECT_TRUE(child<QRadioButton>(dialog, "rb_lan").isChecked());
    EXPECT_TRUE(child(dialog, "edt_lan_ssid").isVisible());
    EXPECT_FALSE(child(dialog, "edt_ap_name").isVisible());

    type(dialog, "edt_lan_ssid", "ShopRouter");
    if (child<QCheckBox>(dialog, "chk_autoip").isChecked())
        click(dialog, "chk_autoip");
    type(dialog, "edit_ip", "192.168.001.010");
    type(dialog, "edit_submask", "255.255.255.0");
    type(dialog, "edit_gateway", "192.168.1.300");
    m_answers.expectMessage("Gateway Error!");
    click(dialog, "btn_setup");
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_TRUE(m_card.commands(CMD_SET_WIFI).isEmpty());

    type(dialog, "edit_gateway", "192.168.1.1");
    click(dialog, "btn_setup");
    const WifiConfig held = m_card.state().config.wifi;
    EXPECT_EQ(held.mode, WifiStation);
    EXPECT_EQ(held.routerSsid, "ShopRouter");
    EXPECT_EQ(held.dhcp, 0);
    EXPECT_EQ(held.localIp, "192.168.1.10");
}

TEST_F(WifiSetup, RecordsAreListedByThePairwiseRuleAndTheLastListedMakesRoom)
{
    WifiInfoList list;
    list.remember("a", "A", "pa", 5, false);
    list.remember("b", "B", "pb", 1, false);
    list.remember("c", "C", "pc", 3, false);
    EXPECT_EQ(list.orderedKeys(), (QStringList{"c", "a", "b"}));
    list.removeOldest();
    EXPECT_EQ(list.records().keys(), (QStringList{"a", "c"}));

    // The order is no full sort: what it lists last need not have the earliest time.
    WifiInfoList tricky;
    tricky.remember("a", "A", "pa", 1, false);
    tricky.remember("b", "B", "pb", 9, false);
    tricky.remember("c", "C", "pc", 5, false);
    EXPECT_EQ(tricky.orderedKeys(), (QStringList{"b", "a", "c"}));
    tricky.removeOldest();
    EXPECT_EQ(tricky.records().keys(), (QStringList{"a", "b"}));

    WifiInfoList full;
    full.remember("card00", "n", "p", 1, false);
    for (int i = 1; i <= WifiInfoList::MaxRecords; ++i)
        full.remember(QString("card%1").arg(i, 2, 10, QChar('0')), "n", "p", 100 - i, false);
    full.remember("card05", "n2", "p2", 200, false);
    EXPECT_EQ(full.records().size(), WifiInfoList::MaxRecords + 1) << "a known card makes no room";
    ASSERT_EQ(full.orderedKeys().last(), "card20");
    full.remember("new", "n", "p", 300, false);
    EXPECT_FALSE(full.records().contains("card20")) << "listed last";
    EXPECT_TRUE(full.records().contains("card00")) << "the earliest, yet not listed last";
    EXPECT_TRUE(full.records().contains("new"));
}

TEST_F(WifiSetup, FileIsScrambledXmlThatOnlyItsOwnerReads)
{
    WifiInfoList list;
    list.remember("SIM1", "Bakery", "crust4ev", 42, false);
    const QString path = WifiInfoList::defaultPath();
    ASSERT_TRUE(list.save(path));

    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    QByteArray bytes = readFile(path);
    EXPECT_FALSE(bytes.contains("crust4ev"));
    xorBuffer(bytes, bytes.size());
    EXPECT_TRUE(bytes.startsWith("<?xml version = '1.0' encoding='UTF-8'?>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<ledwifi version=\"1\">"));
    EXPECT_TRUE(bytes.contains(R"(<wifi id="SIM1" name="Bakery" pwd="crust4ev" time="42"/>)"));

    WifiInfoList loaded;
    EXPECT_TRUE(loaded.load(path));
    EXPECT_EQ(loaded.records().value("SIM1").pwd, "crust4ev");
    writeFile(path, "not a document");
    EXPECT_FALSE(loaded.load(path));
    EXPECT_TRUE(loaded.records().isEmpty());
}

TEST_F(WifiSetup, AccessPointIsRememberedOnEveryExitWhileTicked)
{
    attach();
    {
        DlgWifi dialog(&m_screen, nullptr);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    EXPECT_EQ(remembered().records().value("SIM6500").pwd, "sign6500") << "read at opening, kept on Escape";

    {
        DlgWifi dialog(&m_screen, nullptr);
        dialog.show();
        click(dialog, "chk_save");
        EXPECT_FALSE(isRemember());
        type(dialog, "edt_ap_pwd", "crust4ev");
        click(dialog, "btn_setup");
        dialog.close();
    }
    EXPECT_EQ(remembered().records().value("SIM6500").pwd, "sign6500") << "not ticked: not saved";
}

TEST_F(WifiSetup, UnwritableFileIsAWarning)
{
    attach();
    DlgWifi dialog(&m_screen, nullptr);
    dialog.show();
    const ReadOnly locked(getConfigDir());
    m_answers.expectMessage("could not be saved");
    dialog.close();
    EXPECT_TRUE(m_answers.isDone());
}

TEST_F(WifiSetup, ViewListsNamesAndPasswordsAndClearForgetsThem)
{
    attach();
    DlgWifi dialog(&m_screen, nullptr);
    dialog.show();
    m_answers.expect([](QDialog& list) {
        QStringList texts;
        for (const QLabel* label : list.findChildren<QLabel*>())
            texts += label->text();
        EXPECT_TRUE(texts.contains("Lumetra-6500") && texts.contains("sign6500"))
            << texts.join('|').toStdString();
        EXPECT_EQ(list.windowTitle(), "Password");
        click(list, "btn_clear");
    });
    click(dialog, "btn_look");
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_TRUE(dialog.wifiInfo().isEmpty());
    QByteArray bytes = readFile(WifiInfoList::defaultPath());
    xorBuffer(bytes, bytes.size());
    EXPECT_FALSE(bytes.contains("<wifi")) << "rewritten at once";
}

} // namespace
