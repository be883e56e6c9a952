#include "platform/spreadsheet/XlsxStyles.h"

#include "platform/spreadsheet/NumberFormat.h"
#include "platform/spreadsheet/Palette.h"
#include "platform/spreadsheet/XlsxPackage.h"

#include <QColor>

namespace {

constexpr QRgb Opaque = 0xff000000;
constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;
constexpr double MaxPointSize = 409;

/// The theme's colours in the order in which styles count them, which is not the theme's own.
constexpr const char* ThemeColorNames[] = {"lt1",     "dk1",     "lt2",     "dk2",     "accent1", "accent2",
                                           "accent3", "accent4", "accent5", "accent6", "hlink",   "folHlink"};

std::optional<QRgb> colorFromText(const QString& hex)
{
    bool ok = false;
    const QRgb value = hex.toUInt(&ok, 16);
    return ok ? std::optional(value | Opaque) : std::nullopt;
}

QRgb tinted(QRgb rgb, double tint)
{
    if (tint == 0)
        return rgb;
    const QColor color = QColor(rgb).toHsl();
    const double lightness = color.lightnessF();
    const double changed = lightness + tint * (tint < 0 ? lightness : 1 - lightness);
    return QColor::fromHslF(color.hslHueF(), color.hslSaturationF(), qBound(0.0, changed, 1.0)).rgb();
}

class Colors
{
public:
    Colors(const XlsxElement& styleSheet, const XlsxElement& theme)
        : m_palette(styleSheet["colors"]["indexedColors"])
        , m_scheme(theme["themeElements"]["clrScheme"])
    {
    }

    QRgb resolve(const XlsxElement& color, QRgb automatic) const
    {
        std::optional<QRgb> rgb = colorFromText(color.attribute("rgb"));
        if (!rgb)
            rgb = fromTheme(color.integer("theme", -1));
        if (!rgb)
            rgb = fromPalette(color.integer("indexed", -1));
        return rgb ? tinted(*rgb, color.number("tint")) : automatic;
    }

private:
    std::optional<QRgb> fromTheme(int index) const
    {
        if (index < 0 || size_t(index) >= std::size(ThemeColorNames))
            return {};
        const XlsxElement& entry = m_scheme[ThemeColorNames[index]];
        return colorFromText(entry["srgbClr"].attribute("val") + entry["sysClr"].attribute("lastClr"));
    }

    std::optional<QRgb> fromPalette(int index) const
    {
        const std::optional<QRgb> standard = standardColor(index);
        if (!standard)
            return {};
        return colorFromText(m_palette.childAt(index).attribute("rgb")).value_or(*standard);
    }

    const XlsxElement& m_palette;
    const XlsxElement& m_scheme;
};

void readFont(const XlsxElement& font, const Colors& colors, CellFormat& format)
{
    const auto isOn = [&](const char* name) { return font[name].exists() && font[name].flag("val", true); };
    if (const QString family = font["name"].attribute("val"); !family.isEmpty())
        format.fontFamily = family;
    format.pointSize = qRound(qBound(1.0, font["sz"].number("val", format.pointSize), MaxPointSize));
    format.bold = isOn("b");
    format.italic = isOn("i");
    const QString underline = font["u"].attribute("val");
    format.underline = font["u"].exists() && (underline.isEmpty() || underline == "single");
    format.textColor = colors.resolve(font["color"], Black);
}

QRgb readFill(const XlsxElement& fill, const Colors& colors)
{
    const XlsxElement& pattern = fill["patternFill"];
    const QString type = pattern.attribute("patternType");
    if (type.isEmpty() || type == "none")
        return White;
    return colors.resolve(pattern[type == "solid" ? "fgColor" : "bgColor"], White);
}

Qt::Alignment readAlignment(const XlsxElement& alignment)
{
    const QString horizontal = alignment.attribute("horizontal");
    const QString vertical = alignment.attribute("vertical");

    Qt::Alignment result = Qt::AlignLeft;
    if (horizontal == "right")
        result = Qt::AlignRight;
    else if (horizontal == "center")
        result = Qt::AlignHCenter;

    if (vertical.isEmpty() || vertical == "bottom")
        return result | Qt::AlignBottom;
    return result | (vertical == "center" ? Qt::AlignVCenter : Qt::AlignTop);
}

QString readNumberFormat(int id, const XlsxElement& customFormats)
{
    for (const XlsxElement& format : customFormats.children) {
        if (format.integer("numFmtId") == id)
            return format.attribute("formatCode");
    }
    return builtInNumberFormat(id);
}

} // namespace

std::vector<XlsxStyle> readXlsxStyles(const XlsxElement& styleSheet, const XlsxElement& theme)
{
    const Colors colors(styleSheet, theme);
    std::vector<XlsxStyle> styles;
    for (const XlsxElement& entry : styleSheet["cellXfs"].children) {
        XlsxStyle& style = styles.emplace_back();
        readFont(styleSheet["fonts"].childAt(entry.integer("fontId")), colors, style.format);
        style.format.fillColor = readFill(styleSheet["fills"].childAt(entry.integer("fillId")), colors);
        style.format.alignment = readAlignment(entry["alignment"]);
        style.numberFormat = readNumberFormat(entry.integer("numFmtId"), styleSheet["numFmts"]);

        const XlsxElement& border = styleSheet["borders"].childAt(entry.integer("borderId"));
        for (const char* side : {"left", "top", "right", "bottom"}) {
            const QString line = border[side].attribute("style");
            if (!line.isEmpty() && line != "none")
                style.borderColors.push_back(colors.resolve(border[side]["color"], Black));
        }
    }
    if (styles.empty())
        styles.emplace_back();
    return styles;
}
