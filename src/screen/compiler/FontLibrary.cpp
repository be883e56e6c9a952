#include "screen/compiler/FontLibrary.h"

#include "model/ByteList.h"
#include "pages/font/Fonts.h"
#include "screen/LedScreen.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

const QLatin1String Characters("0123456789 +-.:/%");

void appendGlyph(QChar character, const QFont& font, ByteList& list)
{
    const QFontMetrics metrics(font);
    QImage glyph(qMax(1, metrics.horizontalAdvance(character)), qMax(1, metrics.height()),
                 QImage::Format_RGB32);
    glyph.fill(Qt::black);
    {
        QPainter painter(&glyph);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(0, metrics.ascent(), character);
    }

    list.appendU16(character.unicode());
    list.appendU16(glyph.width());
    for (int y = 0; y < glyph.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(glyph.constScanLine(y));
        QByteArray row(alignToMultiple(glyph.width(), 8) / 8, 0);
        for (int x = 0; x < glyph.width(); ++x) {
            if (qRed(pixels[x]) >= 128)
                row.data()[x / 8] |= char(0x80 >> x % 8);
        }
        list.append(row);
    }
}

} // namespace

QByteArray buildFontLibrary(const LedScreen& screen)
{
    ByteList list;
    list.appendU16(screen.getFontSets().size());
    for (const LedScreen::FontSet& set : screen.getFontSets()) {
        const QFont font = makeCardFont(CustomFontNum, set.font);
        list.appendU16(Characters.size());
        list.appendU16(qMax(1, QFontMetrics(font).height()));
        for (const char character : Characters)
            appendGlyph(QLatin1Char(character), font, list);
    }
    return list.bytes();
}
