#include "pages/live/LedLivePage.h"

#include "model/ByteList.h"
#include "model/Colors.h"
#include "model/ILedScreen.h"
#include "pages/FrameTools.h"
#include "pages/GrayBits.h"
#include "pages/font/Fonts.h"
#include "pages/live/CardFont.h"
#include "pages/live/TextCanvas.h"

namespace {

constexpr int AttrColorCount = 8;
constexpr int FamilyFieldSize = 32;
constexpr int ImageTableEntrySize = 8;

int levelOf(QChar channel, QRgb color)
{
    if (channel == 'R')
        return qRed(color);
    if (channel == 'G')
        return qGreen(color);
    return channel == 'B' ? qBlue(color) : 0;
}

QString channelOrderOf(const ILedScreen* screen)
{
    const QString order = screen ? screen->getRgbSequenceText() : QString();
    return order.size() == 3 ? order : QStringLiteral("RGB");
}

} // namespace

LedLivePage::LedLivePage(const QString& name)
{
    setName(name);
    setAction(PageAction::Direct);
}

bool LedLivePage::prepare(bool all, bool keep)
{
    if (!getScreenInfo())
        return false;

    TextCanvas canvas(blankFrame());
    render(canvas, all);
    clearFrames();
    appendFrame(canvas.frame());
    return LedPage::prepare(all, keep);
}

int LedLivePage::cardFontNum(const CardFont& font) const
{
    ILedScreen* screen = getScreenInfo();
    return screen ? screen->getFontNumFromFontSet(qMax(0, font.size), font.custom, 0) : 0;
}

int LedLivePage::outputMask(QRgb color) const
{
    return colorMaskForSequence(channelOrderOf(getScreenInfo()), color);
}

int LedLivePage::writeColorAttr(ByteList& list, const QVector<QRgb>& colors) const
{
    const int start = list.size();
    const QString order = channelOrderOf(getScreenInfo());
    for (int i = 0; i < AttrColorCount; ++i) {
        for (const QChar channel : order)
            list.appendU8(levelOf(channel, colors.value(i)));
    }
    return list.size() - start;
}

QStringList LedLivePage::numberGlyphTexts()
{
    QStringList texts;
    for (int number = 0; number < NumberGlyphCount; ++number)
        texts << QString::asprintf("%02d", number);
    return texts;
}

int LedLivePage::writeGlyphs(const QStringList& texts, const CardFont& font, QRgb ink, QRgb paper,
                             ByteList& data, ByteList& imageTable) const
{
    const int first = imageTable.size() / ImageTableEntrySize;
    const ILedScreen* screen = getScreenInfo();
    if (!screen)
        return first;

    const QFont glyphFont = font.toFont();
    GrayBitLayout layout;
    layout.levelBits = screen->getGrayScale();
    layout.channels = getColorMask();
    for (const QString& text : texts) {
        const QSize size = measureText(glyphFont, text);
        imageTable.appendU32(data.size());
        imageTable.appendU16(size.width());
        imageTable.appendU16(size.height());
        if (size.isEmpty())
            continue;

        TextCanvas glyph(filledImage(size, paper));
        glyph.draw({0, 0}, glyphFont, ink, text);
        layout.planeDistance = (size.width() * size.height() * screen->getColorType() + 31) / 32;
        QVector<quint32> words(layout.wordCount());
        imageToGrayBits(glyph.frame(), words, layout);
        for (const quint32 word : qAsConst(words))
            data.appendU32(word);
    }
    return first;
}

void LedLivePage::writeRecordFont(const CardFont& font, ByteList& records)
{
    const auto builtIn = builtInFontSizes(qMax(0, font.size));
    const QByteArray family = builtIn ? QByteArray("SimSun") : font.custom.family.toLocal8Bit();
    records.append(family.leftJustified(FamilyFieldSize, '\0', true));
    records.appendU8(builtIn ? builtIn->pointSize : font.custom.pointSize);
    records.appendU8(0);
}
