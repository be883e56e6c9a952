#include "support/Files.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QStringList captures(const QString& text, const QString& pattern)
{
    QStringList found;
    for (auto matches = QRegularExpression(pattern).globalMatch(text); matches.hasNext();)
        found << matches.next().captured(1);
    return found;
}

// A wrong name fails nowhere; it just leaves a button empty.
TEST(Icons, EveryOneThatTheCodeAndTheFormsNameExists)
{
    for (const char* folder : {LUMETRA_SOURCE_DIR "/src", LUMETRA_SOURCE_DIR "/forms"}) {
        QDirIterator files(folder, {"*.cpp", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString text = readFile(files.next());
            QStringList paths = captures(text, R"((:/(?:ui|image)/[\w/@]+\.png))");
            for (const QString& name : captures(text, R"re(uiIcon(?:Path)?\("(\w+)"\))re"))
                paths << ":/ui/" + name + "@2x.png";
            for (const QString& stem : captures(text, R"re("(:/(?:ui|image/tool|image/tree)/\w+)"[,)}])re"))
                paths << stem + "@2x.png";
            for (const QString& path : paths)
                EXPECT_FALSE(QImage(path).isNull()) << path << " in " << files.fileName();
        }
    }
}

TEST(Skins, EachParsesAndFindsItsPictures)
{
    for (int skin = 1; skin <= 4; ++skin) {
        SCOPED_TRACE(skin);
        const QString sheet =
            readFile(QString(":/qss/pc/pc%1.qss").arg(skin)) + readFile(":/qss/touchctrl.qss");
        EXPECT_EQ(captures(sheet, R"(([\w-]+: ;))"), QStringList()) << "a colour that the colouring lacks";
        for (const QString& path : captures(sheet, R"(url\((.*?)\))"))
            EXPECT_FALSE(QImage(path).isNull()) << path;

        // Qt drops a whole sheet for one slip of syntax.
        QLabel label;
        label.setStyleSheet(sheet);
        label.ensurePolished();
        EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(2, 65, 132));
    }
}

} // namespace
