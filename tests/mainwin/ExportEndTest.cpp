// How an export and a send end: what the disk holds when the dialog says so, a disk without room for two
// exports, and a Cancel that comes too late to stop anything.

#include "mainwin/DlgProgress.h"
#include "mainwin/ExportFixture.h"
#include "mainwin/usb/DlgUDisk.h"
#include "pages/media/LedVideoPage.h"
#include "platform/StagedFolder.h"
#include "support/RunningCard.h"
#include "support/Sandbox.h"

#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <sys/mount.h>

#include <optional>

namespace {

const QStringList StandardExport = {"96323.QZU", "LED.QZU", "Readme.txt", "Wi-Fi.txt"};
const QStringList TreeExport = {"LED.QZU", "Readme.txt", "TAVMIX"};

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

/// Every way in which a user may try to close the progress dialog while it works.
void tryToClose(QDialog& progress)
{
    QTest::keyClick(&progress, Qt::Key_Escape);
    progress.close();
    auto& cancel = child<QPushButton>(progress, "btn_cancel");
    if (cancel.isVisible())
        cancel.click();
}

TEST_F(Operation, TheExportIsOnTheDiskWhenTheDialogSaysThatItIsFinished)
{
    const QString drive = m_drives.plugIn("STICK");
    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    click(dialog, "cb_eject");
    m_answers.expect([](QDialog& wifi) { click(wifi, "btn_reset"); });
    click(dialog, "cb_wifi");

    for (const char* round : {"a first export", "one over it"}) {
        SCOPED_TRACE(round);
        const int flushesBefore = m_drives.flushes;
        QStringList onDisk, inFolder;
        m_answers.expect(confirmWhenDone("Finish writing", "btn_ok", [&] {
            onDisk = entriesOf(drive);
            inFolder = entriesOf(drive + "/LUMETRA");
            EXPECT_GT(m_drives.flushes, flushesBefore) << "not yet flushed";
        }));
        click(dialog, "btn_save");
        EXPECT_EQ(onDisk, QStringList("LUMETRA"));
        EXPECT_EQ(inFolder, StandardExport);
    }
}

TEST_F(Operation, ACancelEitherStopsTheExportOrComesTooLateAndTheExportIsEjected)
{
    const QString drive = m_drives.plugIn("STICK");
    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    click(dialog, "cb_eject");
    m_answers.expect(confirmWhenDone("Finish writing"));
    click(dialog, "btn_save");
    const QStringList earlier = filesBelow(drive);

    // At the last moment before the new export begins to take the earlier one's place.
    m_answers.expect([](QDialog& progress) {
        auto& bar = child<QProgressBar>(progress, "prog");
        QObject::connect(&bar, &QProgressBar::valueChanged, &progress, [&](int position) {
            if (position == bar.maximum() - 1)
                click(progress, "btn_cancel");
        });
    });
    click(dialog, "btn_save");
    EXPECT_EQ(filesBelow(drive), earlier);
    EXPECT_EQ(m_drives.all().size(), 1);

    // While the disk takes what was written, and once the dialog says that it has.
    for (const char* button : {"btn_ok", "btn_cancel"}) {
        SCOPED_TRACE(button);
        DlgUDisk again(m_sign.screen, nullptr);
        again.show();
        m_drives.whileFlushing = [&] {
            if (auto* progress = again.findChild<DlgProgress*>())
                tryToClose(*progress);
        };
        m_answers.expect(confirmWhenDone("Finish writing", button));
        click(again, "btn_save");
        m_drives.whileFlushing = {};
        EXPECT_THAT(filesBelow(drive), testing::Not(testing::ContainerEq(earlier)));
        EXPECT_TRUE(m_drives.all().isEmpty()) << "not ejected";
        m_drives.plugIn("STICK");
    }
}

TEST_F(Operation, ACancelAfterTheCardTookTheDataLeavesTheDialogOnItsResult)
{
    for (const bool autoClose : {false, true}) {
        SCOPED_TRACE(autoClose);
        RunningCard card;
        card.attach(m_sign.screen);
        QPointer<QPushButton> cancel;
        // The user presses Cancel while the card answers the finish; the press is seen after.
        card.setFaultRule([&](const card::Command& command) {
            if (command.code == CMD_FINISH_FLASH && cancel)
                QMetaObject::invokeMethod(cancel, "click", Qt::QueuedConnection);
            return card::Fault{};
        });
        DlgProgress dialog(m_sign.screen, MODE_SEND, nullptr, autoClose);
        cancel = &child<QPushButton>(dialog, "btn_cancel");
        m_answers.expect(confirmWhenDone("Send finished"));

        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_TRUE(dialog.succeeded());
        card.setFaultRule();
    }
}

TEST_F(Operation, ASendThatHasMoreToSayThanThatItFinishedDoesNotCloseByItself)
{
    RunningCard card;
    card.attach(m_sign.screen);
    // A clip of which a small window keeps 3000 frames, or 120 s.
    auto& window = static_cast<LedWindow&>(*m_sign.screen.child(0)->child(0));
    window.setRect({0, 0, 8, 8});
    const QString clip = m_sign.disk.filePath("long.mkv");
    ASSERT_EQ(
        QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=red:8x8:r=1:d=121", clip}),
        0);
    window.appendChild(std::make_unique<LedVideoPage>())->setFile({clip, ResFrom::UserPicture, 1});

    bool read = false;
    m_answers.expect(
        confirmWhenDone("long.mkv: The sign shows only the first 120 s", "btn_ok", [&] { read = true; }));
    DlgProgress dialog(m_sign.screen, MODE_SEND, nullptr, true);
    dialog.exec();
    EXPECT_TRUE(dialog.succeeded());
    EXPECT_TRUE(read) << "closed by itself";
}

TEST_F(Operation, AFileWhereTheExportGoesIsLeftAndTheUserIsToldThatTheExportCannotBeWrittenThere)
{
    const QString drive = m_drives.plugIn("STICK");
    writeFile(drive + "/LUMETRA", "my notes");
    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    m_answers.expectMessage("Write data error:The disk holds a file named LUMETRA where the export goes: it "
                            "is left as it is, and the "
                            "export cannot be written there.");
    click(dialog, "btn_save");
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_EQ(
        filesBelow(drive),
        QStringList("LUMETRA " + QCryptographicHash::hash("my notes", QCryptographicHash::Sha1).toHex()));
    EXPECT_EQ(m_drives.all().size(), 1) << "ejected";
}

class SmallDiskExport : public Operation, public testing::WithParamInterface<quint16>
{
protected:
    /// Plugs in a disk of 16 MiB and writes a first export onto it, from a dialog that ejects the disk after
    /// each export that it finishes.
    void exportOnce()
    {
        m_sign.screen.setCardType(CardType(GetParam()));
        m_drive = m_drives.plugIn("STICK");
        m_disk.emplace(m_drive, qint64(16) << 20);
        ASSERT_TRUE(*m_disk);
        m_dialog.emplace(m_sign.screen, nullptr);
        m_dialog->show();
        click(*m_dialog, "cb_eject");
        m_answers.expect(confirmWhenDone("Finish writing"));
        click(*m_dialog, "btn_save");
    }

    QString m_drive;
    std::optional<SmallDisk> m_disk;
    std::optional<DlgUDisk> m_dialog;
};

TEST_P(SmallDiskExport, TakesAnExportThatFitsOnceTheEarlierIsGoneAndSaysWhatOneThatDoesNotNeeds)
{
    if (!Sandbox::hasPrivateMounts())
        GTEST_SKIP() << "no mounts of its own";
    ASSERT_NO_FATAL_FAILURE(exportOnce());
    const QString& drive = m_drive;
    SmallDisk& disk = *m_disk;
    DlgUDisk& dialog = *m_dialog;

    // Room for one export and half another.
    ASSERT_TRUE(disk.resize(disk.bytesUsed() * 3 / 2));
    const QStringList earlier = filesBelow(drive);
    m_answers.expect([](QDialog& progress) {
        QObject::connect(&child<QProgressBar>(progress, "prog"), &QProgressBar::valueChanged, &progress, [&] {
            if (!child(progress, "btn_cancel").isVisible() && !child(progress, "btn_ok").isVisible())
                tryToClose(progress);
        });
        confirmWhenDone("Finish writing")(progress);
    });
    click(dialog, "btn_save");
    const QStringList replaced = filesBelow(drive);
    EXPECT_NE(replaced, earlier);
    EXPECT_EQ(entriesOf(drive), QStringList("LUMETRA"));
    EXPECT_EQ(entriesOf(drive + "/LUMETRA"),
              m_sign.screen.isRkxx() ? TreeExport : QStringList(StandardExport.mid(0, 3)));

    // Twice the pictures fit nowhere: nothing is written, and the export on the disk stays.
    m_sign.addPage(static_cast<LedWindow&>(*m_sign.screen.child(0)->child(0)), 40);
    m_answers.expect(confirmWhenDone("Write data error:The disk is full: the export needs "));
    click(dialog, "btn_save");
    EXPECT_EQ(filesBelow(drive), replaced);
}

/// Runs \a then at the next round of events once \a widget is hidden: when the user sees it gone.
class OnHide : public QObject
{
public:
    OnHide(QWidget& widget, std::function<void()> then)
        : QObject(&widget)
        , m_then(std::move(then))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && m_then)
            QTimer::singleShot(0, this, std::exchange(m_then, {}));
        return false;
    }

private:
    std::function<void()> m_then;
};

/// Writes into \a path until the disk under it takes no more.
void fillDisk(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray chunk(4096, 'x');
    while (file.write(chunk) == chunk.size() && file.flush()) {
    }
}

TEST_P(SmallDiskExport, WritesBesideTheEarlierWhatFitsBesideItAndInItsPlaceWhatFitsOnlyThen)
{
    if (!Sandbox::hasPrivateMounts())
        GTEST_SKIP() << "no mounts of its own";
    ASSERT_NO_FATAL_FAILURE(exportOnce());
    const QString& drive = m_drive;
    SmallDisk& disk = *m_disk;
    DlgUDisk& dialog = *m_dialog;
    // The next export is the same again, and the disk holds nothing else.
    const qint64 oneExport = disk.bytesUsed();
    const qint64 page = 4096;

    const struct
    {
        const char* room;
        qint64 diskSize;
        bool beside;
    } cases[] = {
        {"room for both and a page", 2 * oneExport + page, true},
        {"room for one and a page", oneExport + page, false},
    };
    for (const auto& room : cases) {
        SCOPED_TRACE(room.room);
        ASSERT_TRUE(disk.resize(room.diskSize));
        bool earlierGaveWay = false;
        m_answers.expect([&](QDialog& progress) {
            // Cancel goes once the export begins to take the earlier one's place, and before only when the
            // earlier export has been removed to make room.
            auto& bar = child<QProgressBar>(progress, "prog");
            new OnHide(child(progress, "btn_cancel"),
                       [&] { earlierGaveWay = bar.value() < bar.maximum() - 1; });
            confirmWhenDone("Finish writing")(progress);
        });
        click(dialog, "btn_save");
        EXPECT_EQ(earlierGaveWay, !room.beside);
        EXPECT_EQ(entriesOf(drive), QStringList("LUMETRA"));
    }
}

TEST_P(SmallDiskExport, AFailureOnceTheEarlierHasGivenWaySaysThatTheDiskHoldsNoExport)
{
    if (!Sandbox::hasPrivateMounts())
        GTEST_SKIP() << "no mounts of its own";
    ASSERT_NO_FATAL_FAILURE(exportOnce());
    const QString& drive = m_drive;
    SmallDisk& disk = *m_disk;
    DlgUDisk& dialog = *m_dialog;
    ASSERT_TRUE(disk.resize(disk.bytesUsed() + 4096));

    // Once Cancel has gone, the window is drawn again before anything is written; then another program fills
    // the disk.
    bool drawnBeforeWriting = false;
    const QString partial = StagedFolder::pathFor(drive + "/LUMETRA");
    m_answers.expect([&](QDialog& progress) {
        new OnHide(child(progress, "btn_cancel"), [&] {
            drawnBeforeWriting = !QFileInfo::exists(partial + "/LED.QZU");
            fillDisk(drive + "/filler");
        });
        confirmWhenDone("Write file error", "btn_ok", [&] {
            EXPECT_THAT(
                child<QLabel>(progress, "lb_msg").text().toStdString(),
                testing::HasSubstr("The earlier export had been removed to make room for this one: the "
                                   "disk now holds no export."));
        })(progress);
    });
    click(dialog, "btn_save");
    EXPECT_TRUE(drawnBeforeWriting);
    EXPECT_EQ(entriesOf(drive), QStringList("filler"));
}

TEST_P(SmallDiskExport, AnEarlierExportThatGaveWayOnlyInPartIsNotPassedOverInSilence)
{
    if (!Sandbox::hasPrivateMounts())
        GTEST_SKIP() << "no mounts of its own";
    ASSERT_NO_FATAL_FAILURE(exportOnce());
    const QString& drive = m_drive;
    SmallDisk& disk = *m_disk;
    DlgUDisk& dialog = *m_dialog;
    ASSERT_TRUE(disk.resize(disk.bytesUsed() + 4096));
    // A folder in the earlier export that cannot be removed, as a file another program holds open.
    ASSERT_TRUE(QDir(drive + "/LUMETRA").mkdir("held"));
    SmallDisk held(drive + "/LUMETRA/held", 4096);
    ASSERT_TRUE(held);

    m_answers.expect([&](QDialog& progress) {
        confirmWhenDone("Write data error:The disk is full: ", "btn_ok", [&] {
            EXPECT_THAT(child<QLabel>(progress, "lb_msg").text().toStdString(),
                        testing::HasSubstr("The earlier export had been removed to make room for this one"));
        })(progress);
    });
    click(dialog, "btn_save");
    EXPECT_EQ(entriesOf(drive + "/LUMETRA"), QStringList("held"));
}

/// An ext2 disk of 16 MiB with blocks of 4 KiB under \a folder, where a folder takes a block of its own.
class BlockDisk
{
public:
    explicit BlockDisk(const QString& folder)
        : m_folder(folder)
    {
        const QString image = m_images.filePath("disk.img");
        const auto run = [](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.start(program, arguments);
            return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit
                   && process.exitCode() == 0;
        };
        m_mounted = m_images.isValid()
                    && run("mkfs.ext2", {"-q", "-F", "-m", "0", "-b", "4096", image, "16M"})
                    && run("mount", {"-o", "loop", image, folder});
    }
    ~BlockDisk()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(BlockDisk)

    explicit operator bool() const { return m_mounted; }

    qint64 bytesFree() const { return QStorageInfo(m_folder).bytesAvailable(); }

    /// Fills the disk until \a bytes are free, with files of one block at the end, which take no block more.
    bool leaveFree(qint64 bytes)
    {
        QDir(m_folder).mkdir("filler");
        const QString filler = m_folder + "/filler/";
        const qint64 block = 4096;
        if (const qint64 much = bytesFree() - bytes - 32 * block; much > 0)
            writeFile(filler + "much", QByteArray(int(much), 'x'));
        for (int i = 0; bytesFree() > bytes; ++i)
            writeFile(filler + QString::number(i), QByteArray(int(block), 'x'));
        return bytesFree() == bytes;
    }
    void empty() { QDir(m_folder + "/filler").removeRecursively(); }

private:
    QString m_folder;
    QTemporaryDir m_images;
    bool m_mounted = false;
};

TEST_P(SmallDiskExport, OnADiskWhoseFoldersTakeBlocksWhatFitsJustIsWrittenBesideOrInPlaceOfTheEarlier)
{
    m_sign.screen.setCardType(CardType(GetParam()));
    const QString drive = m_drives.plugIn("STICK");
    BlockDisk disk(drive);
    if (!disk)
        GTEST_SKIP() << "no ext2 disk can be mounted here";
    DlgUDisk dialog(m_sign.screen, nullptr);
    dialog.show();
    click(dialog, "cb_eject");
    const qint64 emptyDisk = disk.bytesFree();
    m_answers.expect(confirmWhenDone("Finish writing"));
    click(dialog, "btn_save");
    // The next export is the same again.
    const qint64 oneExport = emptyDisk - disk.bytesFree();

    const auto exportWith = [&](qint64 free, bool beside) {
        ASSERT_TRUE(disk.leaveFree(free));
        bool earlierGaveWay = false;
        m_answers.expect([&](QDialog& progress) {
            auto& bar = child<QProgressBar>(progress, "prog");
            new OnHide(child(progress, "btn_cancel"),
                       [&] { earlierGaveWay = bar.value() < bar.maximum() - 1; });
            confirmWhenDone("Finish writing")(progress);
        });
        click(dialog, "btn_save");
        EXPECT_EQ(earlierGaveWay, !beside);
        EXPECT_EQ(entriesOf(drive + "/LUMETRA"),
                  m_sign.screen.isRkxx() ? TreeExport : QStringList(StandardExport.mid(0, 3)));
        disk.empty();
    };
    {
        SCOPED_TRACE("room for it beside the earlier, and not a byte more");
        exportWith(oneExport, true);
    }
    {
        SCOPED_TRACE("room for it once the earlier is gone, and not a byte more");
        // An earlier export smaller than this one, so that some room is free beside it.
        QFile::remove(drive + "/LUMETRA/Readme.txt");
        QFile::remove(drive + "/LUMETRA/LED.QZU");
        const qint64 earlier = emptyDisk - disk.bytesFree();
        exportWith(oneExport - earlier, false);
    }
    {
        SCOPED_TRACE("no room at all but the earlier export's, which has no folder to spare");
        exportWith(0, false);
    }
}

INSTANTIATE_TEST_SUITE_P(BothCardFamilies, SmallDiskExport, testing::Values(TestCards::Older, TestCards::Rk));

} // namespace
