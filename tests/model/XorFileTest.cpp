#include "model/XorFile.h"
#include "platform/imagefile/GifWriter.h"
#include "platform/imagefile/Scrambler.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class XorFile : public testing::Test
{
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("picture");
};

TEST_F(XorFile, OnlyTheHeadIsScrambledAndStoredFilesStayReadable)
{
    for (const auto& [size, head] : {std::pair(6000, 3000), std::pair(100'000, 4096)}) {
        const QByteArray zeros(size, 0);
        writeFile(path, zeros);
        EXPECT_TRUE(readXorFile(path, 0) == zeros);

        const QByteArray key = readXorFile(path, 1);
        EXPECT_EQ(key.left(4).toHex(), "3c7f8966");
        EXPECT_EQ(key[130], char(5 * key[2]));
        EXPECT_FALSE(key.mid(head - 4, 4) == zeros.left(4));
        EXPECT_TRUE(key.mid(head) == zeros.mid(head));
    }
}

TEST_F(XorFile, EachRefusalLogsOneLine)
{
    constexpr int Limit = 10 * 1024 * 1024;
    writeFile(path, QByteArray(Limit, 1));
    writeFile(path + "-large", QByteArray(Limit + 1, 1));
    writeFile(path + "-empty", {});
    EXPECT_EQ(readXorFile(path, 0).size(), Limit);

    const std::tuple<QString, int, QString> cases[] = {{"", 0, "path is null"},
                                                       {path, 2, "unknown type 2"},
                                                       {path + "-missing", 1, "-missing failed"},
                                                       {path + "-large", 0, "too large"},
                                                       {path + "-empty", 0, "read failed"}};
    for (const auto& [file, crypt, message] : cases) {
        const LogCapture log;
        EXPECT_TRUE(readXorImage(file, crypt).isNull());
        EXPECT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.contains(message)) << message;
    }
}

TEST_F(XorFile, AScrambledAnimationGivesItsFramesAndDelays)
{
    QImage frame(4, 4, QImage::Format_RGB32);
    GifOutput gif;
    ASSERT_TRUE(GifBegin(gif, path, frame.size(), 5));
    for (int delay : {5, 2, 30}) {
        frame.fill(qRgb(delay, 0, 255));
        ASSERT_TRUE(GifWriteFrame(gif, frame, delay));
    }
    ASSERT_TRUE(GifEnd(gif));
    QByteArray content = readFile(path);
    xorFileContent(content);
    writeFile(path, content);

    const Animation animation = readXorFrames(path, 1);
    ASSERT_EQ(animation.delays, (QList<int>{5, 2, 30}));
    EXPECT_EQ(animation.frames.last().pixel(3, 3), qRgb(30, 0, 255));
    EXPECT_TRUE(readXorFrames(path, 0).frames.isEmpty());

    ASSERT_TRUE(frame.save(path, "png"));
    EXPECT_EQ(readXorFrames(path, 0).delays, QList<int>{2}) << "a still picture announces no delay";
}

} // namespace
