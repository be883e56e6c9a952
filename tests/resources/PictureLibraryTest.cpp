#include "model/XorFile.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDomDocument>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Shelf
{
    QString list;
    int minCount;
    int enc;
    QSize smallest;
    QSize largest;
    bool animated;
};

const Shelf Shelves[] = {
    {":/image/border/window/wlist.dat", 13, 0, {32, 8}, {128, 32}, false},
    // No thicker than a sign of 16 rows can take.
    {":/image/border/program/plist.dat", 12, 1, {16, 1}, {16, 5}, false},
    {":/image/bk/gif/progbk.dat", 12, 1, {128, 32}, {128, 32}, true},
    {":/image/bk/gif/anibk.dat", 6, 1, {128, 32}, {128, 32}, true},
    {":/image/bk/txt/txtbk.dat", 8, 1, {64, 32}, {64, 32}, true},
    {":/image/imgpage/img.dat", 12, 1, {32, 32}, {64, 32}, false},
    {":/win32/3d/bk/list.dat", 16, 0, {64, 64}, {64, 64}, false},
};

int difference(const QImage& one, const QImage& other)
{
    int sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            for (int shift : {0, 8, 16})
                sum += std::abs(quint8(one.pixel(x, y) >> shift) - quint8(other.pixel(x, y) >> shift));
        }
    }
    return sum;
}

void expectSmoothLoop(const QList<QImage>& frames)
{
    int largestStep = 0;
    for (int i = 1; i < frames.size(); ++i)
        largestStep = std::max(largestStep, difference(frames[i - 1], frames[i]));
    EXPECT_GT(largestStep, 0);
    EXPECT_LE(difference(frames.last(), frames.first()), largestStep * 5 / 4);
}

TEST(PictureLibrary, EveryEntryHasItsNamesLoadsFitsAndLoops)
{
    for (const Shelf& shelf : Shelves) {
        QDomDocument list;
        ASSERT_TRUE(list.setContent(readFile(shelf.list))) << shelf.list;
        const QDomNodeList entries = list.elementsByTagName("res");
        EXPECT_GE(entries.size(), shelf.minCount) << shelf.list;

        for (int i = 0; i < entries.size(); ++i) {
            const QDomElement entry = entries.at(i).toElement();
            const QString path = QFileInfo(shelf.list).path() + '/' + entry.attribute("filename");
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(entry.elementsByTagName("lang").size(), 3);
            EXPECT_EQ(entry.attribute("enc").toInt(), shelf.enc);

            const QList<QImage> frames = readXorFrames(path, shelf.enc).frames;
            ASSERT_FALSE(frames.isEmpty());
            const QSize size = frames.first().size();
            EXPECT_EQ(size.expandedTo(shelf.smallest).boundedTo(shelf.largest), size);
            if (shelf.animated || frames.size() > 1)
                expectSmoothLoop(frames);
        }
    }
}

} // namespace
