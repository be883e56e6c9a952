#include "support/CompiledScreen.h"

#include "model/LedGroup.h"
#include "model/Xml.h"
#include "platform/imagefile/Scrambler.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

bool NoisePage::prepare(bool all, bool keep)
{
    clearFrames();
    QRandomGenerator random(getParent()->indexOf(this));
    for (int i = 0; i < m_frameCount; ++i) {
        QImage frame = blankFrame();
        random.fillRange(reinterpret_cast<quint32*>(frame.bits()), frame.width() * frame.height());
        appendFrame(frame, 10 + i);
    }
    return LedPage::prepare(all, keep);
}

CompiledScreen::CompiledScreen(CardClass cardClass, QSize size, int colorType)
    : screen(*project.appendChild(std::make_unique<LedGroup>())->appendChild(std::make_unique<LedScreen>()))
    , param(nullptr, disk.path() + '/', "LED.QZU")
{
    screen.setCardClass(cardClass);
    screen.setSize(size);
    screen.setColorType(colorType);
    param.toDisk = true;
}

LedProgram& CompiledScreen::addProgram()
{
    return *screen.appendChild(std::make_unique<LedProgram>());
}

LedWindow& CompiledScreen::addWindow(LedProgram& program, const QRect& rect)
{
    LedWindow& window = *program.appendChild(std::make_unique<LedWindow>());
    window.setRect(rect);
    return window;
}

NoisePage& CompiledScreen::addPage(LedWindow& window, int frameCount)
{
    return *window.appendChild(std::make_unique<NoisePage>(frameCount));
}

bool CompiledScreen::write()
{
    return screen.sendProgram(param);
}

cardreader::Content CompiledScreen::writeAndRead()
{
    EXPECT_TRUE(write()) << screen.getErrorText();
    return read();
}

cardreader::Content CompiledScreen::read() const
{
    cardreader::Result<cardreader::Content> content;
    if (screen.isRkxx()) {
        const QDir tree(disk.filePath("TAVMIX"));
        cardreader::Files files;
        for (QDirIterator it(tree.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            files.insert(tree.relativeFilePath(path), readFile(path));
        }
        content = cardreader::readFolderTree(files);
    } else {
        const QByteArray file = readFile(param.filePath());
        content = cardreader::readCardData(
            file.right(qFromLittleEndian<int>(file.leftJustified(56).constData() + 52)));
    }
    EXPECT_TRUE(content) << content.error;
    return content.value.value_or(cardreader::Content());
}

QByteArray CompiledScreen::hostMark(const QByteArray& projectItem)
{
    QDomDocument document;
    EXPECT_TRUE(xmlLoadData(document, projectItem, "tavmix"));
    QByteArray mark = QByteArray::fromHex(xmlReadText(document.documentElement(), "flag").toLatin1());
    xorBuffer(mark, mark.size());
    return mark;
}

QImage CompiledScreen::atCardDepth(const QImage& image) const
{
    const int bits = screen.isRkxx() ? 8 : screen.isFullColorCard() ? screen.getGrayScale() : 1;
    const int channels = screen.isRkxx() ? 3 : screen.getColorType();
    const auto level = [&](int channel, int value) {
        return channel < channels ? (value >> (8 - bits)) * 255 / ((1 << bits) - 1) : 0;
    };

    QImage shown(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            shown.setPixel(x, y,
                           qRgb(level(0, qRed(pixel)), level(1, qGreen(pixel)), level(2, qBlue(pixel))));
        }
    }
    return shown;
}
