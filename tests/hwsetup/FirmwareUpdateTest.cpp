#include "app/AppSettings.h"
#include "hwsetup/firmware/DlgUpdate.h"
#include "screen/LedScreen.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

const QByteArray Code = QByteArray("new code ").repeated(2000);

class FirmwareUpdate : public testing::Test
{
protected:
    FirmwareUpdate() { m_card.attach(m_screen); }

    /// A file as the maker's packer writes it.
    QString pack(const QString& password)
    {
        writeFile(m_files.filePath("code.bin"), Code);
        const QString packed = m_files.filePath("update.qzbin");
        QProcess packer;
        packer.start(QCoreApplication::applicationDirPath() + "/../../lumetra-fwpack",
                     {"--model", m_screen.getCardTypeName(), "--firmware-version", "3.1.4",
                      m_files.filePath("code.bin"), packed});
        packer.write(password.toUtf8() + '\n');
        packer.closeWriteChannel();
        EXPECT_TRUE(packer.waitForFinished() && packer.exitCode() == 0)
            << packer.readAllStandardError().data();
        return packed;
    }

    static QString state(const DlgUpdate& dialog)
    {
        return child<QTextEdit>(dialog, "edit_state").toPlainText();
    }

    Shell m_shell;
    QTemporaryDir m_files;
    RunningCard m_card;
    LedScreen m_screen;
    ModalAnswers m_answers;
};

TEST_F(FirmwareUpdate, PackedFileUpdatesTheCardAndTheDialogCannotBeClosedMeanwhile)
{
    const QString packed = pack("open sesame ");
    DlgUpdate dialog(m_screen, nullptr);
    dialog.show();
    EXPECT_FALSE(child(dialog, "btn_udisk").isVisible());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    m_answers.expectFileDialog(packed);
    click(dialog, "btn_open");
    EXPECT_EQ(getLastOpenDir(), m_files.path());
    type(dialog, "edit_pwd", "open sesame ");

    int closeAttempts = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (child(dialog, "btn_start").isEnabled())
            return;
        ++closeAttempts;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible());
    });
    closer.start(0);
    click(dialog, "btn_start");
    closer.stop();

    EXPECT_GT(closeAttempts, 0);
    EXPECT_EQ(state(dialog), "Update Finish");
    EXPECT_EQ(m_card.state().firmware, Code);
    EXPECT_EQ(m_card.state().version.toString(), "3.1.4");
    EXPECT_TRUE(child(dialog, "btn_close").isEnabled());
    click(dialog, "btn_close");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FirmwareUpdate, MissingFileOrPasswordAndAWrongPasswordSendNothingOfTheCode)
{
    DlgUpdate dialog(m_screen, nullptr);
    dialog.show();
    type(dialog, "edit_pwd", "x");
    click(dialog, "btn_start");
    EXPECT_EQ(state(dialog), "Could not find the file or the file is bad");

    type(dialog, "edit_file", pack("sesame"));
    type(dialog, "edit_pwd", "");
    click(dialog, "btn_start");
    EXPECT_EQ(state(dialog), "Must input a password");
    EXPECT_TRUE(child(dialog, "btn_start").isEnabled());

    type(dialog, "edit_pwd", "sesame!");
    click(dialog, "btn_start");
    EXPECT_TRUE(state(dialog).contains("does not match")) << state(dialog).toStdString();
    EXPECT_TRUE(m_card.state().firmware.isEmpty());
    EXPECT_TRUE(child(dialog, "btn_start").isEnabled());
}

TEST_F(FirmwareUpdate, CancelledFileDialogChangesNothingAndStartsInTheProjectFolder)
{
    DlgUpdate dialog(m_screen, nullptr);
    dialog.show();
    type(dialog, "edit_file", "kept.qzbin");
    m_answers.expect([](QDialog& files) {
        EXPECT_TRUE(files.findChildren<QWidget*>().size() > 0);
        files.reject();
    });
    click(dialog, "btn_open");
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_file").text(), "kept.qzbin");
    EXPECT_TRUE(getLastOpenDir().isEmpty());
}

} // namespace
