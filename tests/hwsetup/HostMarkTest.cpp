#include "app/AppPaths.h"
#include "hwsetup/tools/DecodeHostDlg.h"
#include "platform/AtomicFile.h"
#include "platform/imagefile/Scrambler.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

QString scrambledHex(const QString& mark)
{
    QByteArray bytes = mark.toLocal8Bit();
    xorBuffer(bytes, bytes.size());
    return QString::fromLatin1(bytes.toHex());
}

void writeReadBack(const QByteArray& content)
{
    ASSERT_TRUE(writeFileAtomically(getProjDir() + "read.vexaprj", content));
}

class HostMark : public testing::Test
{
protected:
    static QString decoded(const DecodeHostDlg& dialog) { return child<QLabel>(dialog, "lb_decode").text(); }

    Shell m_shell;
};

TEST_F(HostMark, TheMarkOfAProjectReadBackIsShownAndDecodedFromTheBoxAsItStands)
{
    const QString mark = "SHOP-PC\n00:1a:2b:3c:4d:5e";
    writeReadBack(QString("<tavmix version=\"1\"><flag>00</flag><screen/><flag>%1</flag></tavmix>")
                      .arg(scrambledHex(mark))
                      .toUtf8());
    DecodeHostDlg dialog(nullptr);
    dialog.show();
    EXPECT_EQ(child<QPlainTextEdit>(dialog, "edit_encode").toPlainText(), scrambledHex(mark));
    EXPECT_EQ(decoded(dialog), "");

    click(dialog, "btn_decode");
    EXPECT_EQ(decoded(dialog), mark);
    click(dialog, "btn_decode");
    EXPECT_EQ(decoded(dialog), mark);

    child<QPlainTextEdit>(dialog, "edit_encode").clear();
    click(dialog, "btn_decode");
    EXPECT_EQ(decoded(dialog), "");
}

TEST_F(HostMark, WithoutAMarkTheDialogSaysSoAndDecodesNothing)
{
    for (const QByteArray& content : {QByteArray(), QByteArray("<other><flag>4142</flag></other>"),
                                      QByteArray("<tavmix><screen/></tavmix>")}) {
        if (!content.isEmpty())
            writeReadBack(content);
        DecodeHostDlg dialog(nullptr);
        dialog.show();
        EXPECT_EQ(decoded(dialog), "host信息不存在");
        child<QPlainTextEdit>(dialog, "edit_encode").setPlainText(scrambledHex("typed"));
        click(dialog, "btn_decode");
        EXPECT_EQ(decoded(dialog), "host信息不存在");
    }
}

TEST_F(HostMark, PairsThatAreNoNumberCountAsZeroAndAZeroByteEndsTheText)
{
    const QString hex = scrambledHex("AB");
    EXPECT_EQ(decodeHostMark(hex + "zz7"), decodeHostMark(hex + "007"));
    QByteArray bytes("AB\0CD", 5);
    xorBuffer(bytes, bytes.size());
    EXPECT_EQ(decodeHostMark(QString::fromLatin1(bytes.toHex())), "AB");
}

} // namespace
