#include "app/SystemUtils.h"
#include "mainwin/DlgProgress.h"
#include "mainwin/ExportFixture.h"
#include "mainwin/usb/DlgUDisk.h"
#include "model/LibConfig.h"
#include "pages/media/LedImagePage.h"
#include "platform/StagedFolder.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/StandInOpener.h"
#include "support/Ui.h"
#include "widgets/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

TEST_F(Operation, OnlyASendThatSucceededClosesByItself)
{
    RunningCard card;
    card.attach(m_sign.screen);
    m_answers.expect([](QDialog&) {}).expect(confirmWhenDone("maroon"));

    DlgProgress sent(m_sign.screen, MODE_SEND, nullptr, true);
    EXPECT_EQ(sent.exec(), QDialog::Accepted);
    EXPECT_TRUE(sent.succeeded());

    card.fail(CMD_START_FLASH, card::Fault::refuse(card::ParametersLocked));
    DlgProgress refused(m_sign.screen, MODE_SEND, nullptr, true);
    refused.exec();
    EXPECT_FALSE(refused.succeeded());
}

TEST_F(Operation, EveryWayOfClosingCancelsAndWaitsForTheOperation)
{
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& dialog) { click(dialog, "btn_cancel"); },
        [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [](QDialog& dialog) { dialog.close(); },
    };
    for (const auto& close : ways) {
        RunningCard card;
        card.attach(m_sign.screen);
        DlgProgress dialog(m_sign.screen, MODE_SEND, nullptr);
        bool closed = false;
        QObject::connect(&child<QProgressBar>(dialog, "prog"), &QProgressBar::valueChanged,
                         [&](int position) {
                             if (position > 100 && !std::exchange(closed, true)) {
                                 close(dialog);
                                 EXPECT_TRUE(dialog.isVisible());
                             }
                         });
        m_answers.expect([](QDialog&) {});

        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_FALSE(dialog.succeeded());
        EXPECT_EQ(card.codes().last(), CMD_FINISH_FLASH);
    }
}

TEST_F(Operation, TheNextPhaseDoesNotForgetACancel)
{
    RunningCard card;
    card.attach(m_sign.screen);
    DlgProgress dialog(m_sign.screen, MODE_SEND, nullptr);
    bool cancelled = false;
    bool goesOn = true;
    QObject::connect(&child<QProgressBar>(dialog, "prog"), &QProgressBar::valueChanged, [&] {
        if (std::exchange(cancelled, true))
            return;
        click(dialog, "btn_cancel");
        dialog.setRange(10, "next");
        goesOn = dialog.setPos(1, {}, true);
    });
    m_answers.expect([](QDialog&) {});

    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(goesOn);
}

TEST_F(Operation, AHelpPageThatFailsToOpenDuringASendDoesNotHoldItUp)
{
    RunningCard card;
    card.attach(m_sign.screen);
    StandInOpener opener;
    opener.endWith(3);
    QWidget window;
    window.show();
    DlgProgress dialog(m_sign.screen, MODE_SEND, &window);
    bool opened = false;
    QObject::connect(&child<QProgressBar>(dialog, "prog"), &QProgressBar::valueChanged, [&] {
        if (std::exchange(opened, true))
            return;
        // As when Help > User Manual was chosen just before the send: its opener gives up during it.
        openHelpPage(&window, "Help1");
        EXPECT_TRUE(StandInOpener::waitForRuns());
    });
    QPointer<QDialog> box;
    int commandsBefore = 0;
    int commandsWhileOpen = -1;
    m_answers.expect(confirmWhenDone("Send finished")).expect([&](QDialog& shown) {
        const auto* message = qobject_cast<QMessageBox*>(&shown);
        EXPECT_TRUE(message && message->text().contains("help page"));
        box = &shown;
        commandsBefore = card.codes().size();
        QObject::connect(&shown, &QDialog::finished,
                         [&] { commandsWhileOpen = card.codes().size() - commandsBefore; });
        // Only so that a send that the box holds up ends at all, and the test with it.
        QTimer::singleShot(60 * 1000, &shown, &QDialog::reject);
    });

    dialog.exec();
    EXPECT_TRUE(dialog.succeeded());
    ASSERT_TRUE(box);
    if (box->isVisible())
        commandsWhileOpen = card.codes().size() - commandsBefore;
    EXPECT_TRUE(box->isVisible()) << "the box had to be closed before the send could end";
    EXPECT_GT(commandsWhileOpen, 0);
    EXPECT_EQ(card.codes().last(), CMD_FINISH_FLASH);
    box->close();
}

TEST_F(Operation, InSimplifiedChineseTheCardLearnsTheCodePageAndTheMacAddress)
{
    for (const char* language : {"en_US", "zh_chs"}) {
        setLibLanguage(language);
        m_answers.expect(confirmWhenDone("Finish writing"));
        DlgProgress dialog(m_sign.screen, MODE_WRITE_USB, nullptr, false, m_sign.param);
        dialog.exec();
        ASSERT_TRUE(dialog.succeeded()) << language;

        const QByteArray mark = CompiledScreen::hostMark(m_sign.read().items.value(0));
        if (language == std::string("zh_chs")) {
            EXPECT_THAT(mark.toStdString(),
                        testing::StartsWith(qPrintable(
                            QString("Sys:%1\nMac Address:%2\n").arg(systemCodecName(), macAddress()))));
        } else {
            EXPECT_EQ(mark, "");
        }
    }
}

TEST_F(Operation, ExportReplacesTheFolderWritesWifiAndEjects)
{
    const QString drive = m_drives.plugIn("STICK");
    const QString precious = m_sign.disk.filePath("mine/precious");
    writeFile(precious, "keep");
    writeFile(drive + "/LUMETRA/stale", "old");
    QFile::link(m_sign.disk.filePath("mine"), drive + "/LUMETRA/link");

    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    m_answers.expect([this](QDialog& wifi) {
        type(wifi, "edt_ap_name", "a&b");
        type(wifi, "edt_ap_pwd", "open1234");
        m_answers.expectMessage("&");
        click(wifi, "btn_ok");
        type(wifi, "edt_ap_name", "shop");
        click(wifi, "btn_ok");
    });
    click(dialog, "cb_wifi");
    m_answers.expect(confirmWhenDone("Finish writing"));
    click(dialog, "btn_save");

    EXPECT_EQ(QDir(drive + "/LUMETRA").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"96323.QZU", "LED.QZU", "Readme.txt", "Wi-Fi.txt"}));
    EXPECT_EQ(readFile(drive + "/LUMETRA/Wi-Fi.txt"), "?TP=1&SID=shop&PWD=open1234&");
    EXPECT_EQ(readFile(precious), "keep");
    EXPECT_TRUE(m_drives.all().isEmpty());
    EXPECT_FALSE(child(dialog, "btn_save").isEnabled());
}

TEST_F(Operation, AnExportThatFailsOrIsCancelledLeavesTheEarlierOneAsItWas)
{
    const QString drive = m_drives.plugIn("STICK");
    auto& window = static_cast<LedWindow&>(*m_sign.screen.child(0)->child(0));
    const QString picture = m_sign.disk.filePath("menu.png");
    for (const quint16 card : {TestCards::Older, TestCards::Rk}) {
        SCOPED_TRACE(testing::Message() << std::hex << card);
        m_sign.screen.setCardType(CardType(card));
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        auto& image = *window.appendChild(std::make_unique<LedImagePage>());
        image.setName("Menu");
        image.setImage({picture, ResFrom::UserPicture, 0});

        DlgUDisk dialog(m_sign.screen, nullptr);
        dialog.show();
        click(dialog, "cb_eject");
        m_answers.expect(confirmWhenDone("Finish writing"));
        click(dialog, "btn_save");
        const QStringList earlier = filesBelow(drive);
        const QString earlierData = earlier.filter(QRegularExpression("^LUMETRA/LED.QZU ")).value(0);
        ASSERT_FALSE(earlierData.isEmpty());

        // Damaged since it was chosen.
        writeFile(picture, readFile(picture).left(40));
        m_answers.expect(confirmWhenDone("Draw content error:Menu"));
        click(dialog, "btn_save");
        EXPECT_EQ(filesBelow(drive), earlier);

        m_answers.expect([](QDialog& progress) { click(progress, "btn_cancel"); });
        click(dialog, "btn_save");
        EXPECT_EQ(filesBelow(drive), earlier);

        // What was finished stays, however the user closes the dialog that says so.
        window.deleteChild(&image);
        m_answers.expect(confirmWhenDone("Finish writing", "btn_cancel"));
        click(dialog, "btn_save");
        EXPECT_EQ(QDir(drive).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList("LUMETRA"));
        EXPECT_THAT(filesBelow(drive), testing::Not(testing::Contains(earlierData)));
        QDir(drive + "/LUMETRA").removeRecursively();
    }
}

TEST_F(Operation, FailedWriteIsEjectedOnceReadAndALinkedFolderIsNotEmptied)
{
    const QString drive = m_drives.plugIn("STICK");
    const QString precious = m_sign.disk.filePath("mine/precious");
    writeFile(precious, "keep");
    QFile::link(m_sign.disk.filePath("mine"), drive + "/LUMETRA");
    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    {
        const FullDisk full(5000);
        m_answers.expect(confirmWhenDone("Write data error", "btn_ok", [&] {
            EXPECT_FALSE(QFileInfo::exists(StagedFolder::pathFor(drive + "/LUMETRA"))) << "half-written";
        }));
        click(dialog, "btn_save");
    }
    EXPECT_EQ(readFile(precious), "keep");
    EXPECT_TRUE(m_drives.all().isEmpty());
}

TEST_F(Operation, OnlyADiskThatCannotBeFlushedStaysIn)
{
    const QString drive = m_drives.plugIn("STICK");
    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    m_drives.flushFails = true;
    m_answers.expect(confirmWhenDone("Write data error"));
    click(dialog, "btn_save");
    EXPECT_EQ(m_drives.all().size(), 1);

    m_drives.flushFails = false;
    m_answers.expect([](QDialog& wifi) { click(wifi, "btn_reset"); });
    click(dialog, "cb_wifi");
    m_answers.expect([&](QDialog& progress) {
        QDir().mkpath(StagedFolder::pathFor(drive + "/LUMETRA") + "/Wi-Fi.txt");
        confirmWhenDone("Finish writing")(progress);
    });
    click(dialog, "btn_save");
    EXPECT_TRUE(m_drives.all().isEmpty()) << "the card does without the Wi-Fi file";
}

TEST_F(Operation, ResetsWifiAndACancelledWriteLeavesTheFolderAsItWas)
{
    const QString drive = m_drives.plugIn("STICK");
    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    click(dialog, "cb_eject");
    m_answers.expect([](QDialog& wifi) { click(wifi, "btn_reset"); });
    click(dialog, "cb_wifi");
    m_answers.expect(confirmWhenDone("Finish writing"));
    click(dialog, "btn_save");
    EXPECT_EQ(readFile(drive + "/LUMETRA/Wi-Fi.txt"), "?RST=1&");

    writeFile(drive + "/LUMETRA/stale", "old");
    const QStringList earlier = filesBelow(drive);
    m_answers.expect([](QDialog& progress) { click(progress, "btn_cancel"); });
    click(dialog, "btn_save");
    EXPECT_EQ(filesBelow(drive), earlier);
}

TEST_F(Operation, OffersWhatTheCardFamilyTakesAndSizesTheDrives)
{
    const struct
    {
        quint16 card;
        bool importType;
        bool module;
    } families[] = {
        {TestCards::Older, false, false},
        {TestCards::Rk, true, false},
        {TestCards::Rz, false, true},
        {TestCards::Rjv, false, true},
    };
    for (const auto& family : families) {
        m_sign.screen.setCardType(CardType(family.card));
        DlgUDisk dialog(m_sign.screen, nullptr);
        EXPECT_EQ(child(dialog, "cmb_imtype").isVisibleTo(&dialog), family.importType) << family.card;
        EXPECT_EQ(child(dialog, "lb_im").isVisibleTo(&dialog), family.importType) << family.card;
        EXPECT_EQ(child(dialog, "cb_rzmodule").isVisibleTo(&dialog), family.module) << family.card;
    }

    m_drives.plugIn("EXACT", true, qint64(1024) << 20);
    m_drives.plugIn("ABOVE", true, qint64(1025) << 20);
    DlgUDisk dialog(m_sign.screen, nullptr);
    const auto& drives = child<QComboBox>(dialog, "cmb_udisk");
    ASSERT_EQ(drives.count(), 2);
    EXPECT_TRUE(drives.itemText(0).endsWith("/ABOVE [1GB FAT] - ABOVE")) << drives.itemText(0);
    EXPECT_TRUE(drives.itemText(1).endsWith("/EXACT [1024MB FAT] - EXACT")) << drives.itemText(1);
}

TEST_F(Operation, BrightnessAndOnOffAreConfirmedInTheirDialogsWithoutTouchingTheScreen)
{
    const CardConfig before = m_sign.screen.getConfig();
    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    auto& brightness = child<QCheckBox>(dialog, "cb_bright");
    auto& power = child<QComboBox>(dialog, "cmb_power");
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        m_answers.expect([confirm](QDialog& chooser) {
            EXPECT_STREQ(chooser.metaObject()->className(), "DlgBright");
            EXPECT_FALSE(child(chooser, "btn_read").isVisible());
            if (!confirm)
                return chooser.reject();
            click(chooser, "rb_manual");
            choose(chooser, "cmb_manual_value", 3);
            click(chooser, "btn_manual");
        });
        click(brightness);
        EXPECT_EQ(brightness.isChecked(), confirm);

        m_answers.expect([confirm](QDialog& chooser) {
            EXPECT_STREQ(chooser.metaObject()->className(), "DlgSleep");
            EXPECT_FALSE(child(chooser, "btn_cancel").isVisible());
            if (!confirm)
                return chooser.reject();
            click(chooser, "btn_timing");
        });
        choose(dialog, "cmb_power", 1);
        EXPECT_EQ(power.currentIndex(), confirm ? 1 : 0);
    }
    // Clearing or cancelling asks nothing.
    click(brightness);
    choose(dialog, "cmb_power", 2);
    EXPECT_FALSE(brightness.isChecked());
    EXPECT_EQ(m_sign.screen.getBrightValue(), before.brightness.value);
    EXPECT_EQ(m_sign.screen.getSleepMode(), int(before.sleep.mode));
}

TEST_F(Operation, PanelParametersNeedTheirAccessCode)
{
    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    for (const auto& [code, opens] : {std::pair("891", false), std::pair("751", true)}) {
        m_answers.expect([code = code](QDialog& prompt) {
            type(prompt, "edt_pwd", code);
            click(prompt, "btn_ok");
        });
        click(dialog, "cb_panelparam");
        EXPECT_EQ(child<QCheckBox>(dialog, "cb_panelparam").isChecked(), opens);
    }
}

} // namespace

namespace {

TEST_F(Operation, AYesToTheWifiHintOpensTheWifiSetup)
{
    DlgProgress dialog(m_sign.screen, ProgressMode(0), nullptr);
    m_answers.expectMessage("too simple", QMessageBox::Yes).expect([](QDialog& wifi) {
        EXPECT_STREQ(wifi.metaObject()->className(), "DlgWifi");
        wifi.reject();
    });
    EXPECT_TRUE(dialog.ask("Note", "The password is too simple", true, false));
    EXPECT_TRUE(m_answers.isDone());

    m_answers.expectMessage("too simple", QMessageBox::Yes);
    EXPECT_TRUE(dialog.ask("Note", "The password is too simple", false, false));
}

} // namespace
