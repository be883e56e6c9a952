#include "model/Colors.h"

#include "model/Libstr.h"

QRgb rgbFromMask(int mask)
{
    const auto level = [mask](int channel) { return mask & channel ? 255 : 0; };
    return qRgb(level(MaskRed), level(MaskGreen), level(MaskBlue));
}

QColor colorFromMask(int mask)
{
    return QColor(rgbFromMask(mask));
}

int colorMaskOf(QRgb color)
{
    const auto bit = [](int level, int channel) { return level == 255 ? channel : 0; };
    const int mask = bit(qRed(color), MaskRed) | bit(qGreen(color), MaskGreen) | bit(qBlue(color), MaskBlue);
    return rgbFromMask(mask) == (color | OpaqueBlack) ? mask : MaskCustom;
}

QString colorMaskName(int mask)
{
    static constexpr const char* Names[] = {
        QT_TRANSLATE_NOOP("Libstr", "Black"), QT_TRANSLATE_NOOP("Libstr", "R"),
        QT_TRANSLATE_NOOP("Libstr", "G"),     QT_TRANSLATE_NOOP("Libstr", "RG"),
        QT_TRANSLATE_NOOP("Libstr", "B"),     QT_TRANSLATE_NOOP("Libstr", "RB"),
        QT_TRANSLATE_NOOP("Libstr", "GB"),    QT_TRANSLATE_NOOP("Libstr", "RGB"),
    };
    return mask >= MaskBlack && mask <= MaskWhite ? Libstr::tr(Names[mask]) : Libstr::tr("Cust");
}

int colorMaskOfType(int colorType)
{
    if (colorType == 3)
        return MaskWhite;
    return colorType == 2 ? MaskRed | MaskGreen : MaskRed;
}

int colorMaskForSequence(const QString& sequence, QRgb color)
{
    static const QString Channels = "RGB";
    const int mask = colorMaskOf(color) & MaskWhite;
    if (sequence.size() != Channels.size())
        return mask;

    int reordered = 0;
    for (int position = 0; position < sequence.size(); ++position) {
        const int channel = Channels.indexOf(sequence[position]);
        if (channel >= 0 && mask & (1 << channel))
            reordered |= 1 << position;
    }
    return reordered;
}

QString colorToHex(QRgb color)
{
    return QString::number(color & RGB_MASK, 16).rightJustified(6, '0');
}

QRgb colorFromHex(const QString& text, QRgb fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? static_cast<QRgb>(value) | OpaqueBlack : fallback;
}
