#include "pages/font/Fonts.h"

#include "model/CustomFont.h"
#include "pages/font/TinyFace.h"

#include <QFontInfo>

#include <array>

namespace {

constexpr std::array<BuiltInFontSize, CustomFontNum> BuiltInSizes{
    {{7, 4, 8}, {9, 6, 12}, {12, 8, 16}, {24, 16, 32}, {36, 24, 48}}};

constexpr const char* CardFamily = "SimSun";
// Its digits are exactly half as wide as its size, as the card's are, and it has bitmaps for small sizes.
constexpr const char* ChineseFace = "AR PL UMing CN";
constexpr const char* SansFace = "Liberation Sans";

constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;
constexpr int MaxPointSize = 768;
constexpr int MaxPixelSize = MaxPointSize * PixelsPerInch / PointsPerInch;
constexpr int LargestIllegibleSize = 9;

QFont fontOfPixelSize(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

QFont fontOfPointSize(const QString& family, int pointSize)
{
    return fontOfPixelSize(family, qBound(1, pointSize, MaxPointSize) * PixelsPerInch / PointsPerInch);
}

bool isCardFamily(const QString& family)
{
    return family.isEmpty() || family.compare(CardFamily, Qt::CaseInsensitive) == 0 || family == "宋体";
}

} // namespace

std::optional<BuiltInFontSize> builtInFontSizes(int fontNum)
{
    if (fontNum < 0 || fontNum >= CustomFontNum)
        return std::nullopt;
    return BuiltInSizes[fontNum];
}

QFont drawingFont(const QFont& font)
{
    const qreal asked =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * PixelsPerInch / PointsPerInch;
    int pixelSize = qRound(qBound<qreal>(1, asked, MaxPixelSize));

    QString family = font.family();
    if (isCardFamily(family) && pixelSize <= LargestIllegibleSize) {
        family = tinyFaceFamily();
        pixelSize = TinyFacePixelSize;
    } else if (isCardFamily(family)) {
        family = ChineseFace;
    } else if (family.compare("Arial", Qt::CaseInsensitive) == 0) {
        family = SansFace;
    } else {
        // Resolved here, or the Chinese face would stand in for a missing family before the system's choice.
        family = QFontInfo(QFont(family)).family();
    }

    QFont result = font;
    result.setFamily(family);
    result.setFamilies({family, ChineseFace});
    result.setPixelSize(pixelSize);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

QFont makeCardFont(int fontNum, const CustomFont& custom)
{
    QFont font;
    if (const auto builtIn = builtInFontSizes(std::max(fontNum, 0))) {
        font = fontOfPixelSize(CardFamily, builtIn->pixelSize);
    } else {
        font = fontOfPointSize(custom.family, custom.pointSize);
        font.setWeight(qBound(0, custom.weight, 99));
        font.setItalic(custom.italic);
    }
    font.setStyleStrategy(QFont::NoAntialias);
    return drawingFont(font);
}

QFont makeTextFont(const QString& family, int pointSize)
{
    return drawingFont(fontOfPointSize(family, pointSize));
}
