#include "pages/live/LedCountPage.h"

#include "model/ByteList.h"
#include "model/Libstr.h"
#include "pages/live/TextCanvas.h"
#include "pages/live/WallClock.h"
#include "pages/live/XmlValues.h"

namespace {

constexpr int FormatCount = 4;
using UnitTexts = std::array<const char*, LedCountPage::UnitCount>;

constexpr UnitTexts UnitTags{"day", "hour", "minute", "second"};
constexpr std::array<quint32, LedCountPage::UnitCount> UnitSeconds{86'400, 3'600, 60, 1};

constexpr std::array<UnitTexts, FormatCount> FrameUnitTexts{
    {{"天", "时", "分", "秒"}, {"天", "時", "分", "秒"}, {"", ":", ":", ""}, {" D ", " H ", " M ", " S "}}};
constexpr std::array<UnitTexts, FormatCount> GlyphUnitTexts{
    {{"天", "时", "分", "秒"}, {"Day", "Hour", "Min", "Sec"}, {"D", "H", "M", "S"}, {":", ":", ":", ":"}}};

constexpr quint32 LongestWithColons = 100 * 3'600 - 1;
constexpr QRgb ErrorColor = 0xFF0000FF;

bool isKnownFormat(int format)
{
    return format >= 0 && format < FormatCount;
}

} // namespace

LedCountPage::LedCountPage()
    : LedLivePage(Libstr::tr("Count"))
    , m_target(toWallClockSeconds(wallClockNow().addMonths(1)))
{
    setDelay(getDefaultHoldTime());
    m_cardFont = CardFont::withArial();
}

QDateTime LedCountPage::getTargetTime() const
{
    const QDateTime target = fromWallClockSeconds(m_target);
    return {target.date(), target.time()};
}

void LedCountPage::setTargetTime(const QDateTime& target)
{
    m_target = toWallClockSeconds(target.timeSpec() == Qt::LocalTime ? target : target.toLocalTime());
}

QString LedCountPage::getUnitText(int format, Unit unit)
{
    return isKnownFormat(format) ? FrameUnitTexts[format][unit] : "";
}

QStringList LedCountPage::getGlyphTexts() const
{
    QStringList texts = numberGlyphTexts();
    for (const char* text : GlyphUnitTexts[isKnownFormat(m_format) ? m_format : 0])
        texts << text;
    return texts;
}

// In project files "txtcolor" is the colour of the number and "numcolor" that of the unit's text.
void LedCountPage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    xmlAppendUIntElement(element, "target", m_target);
    xmlAppendIntElement(element, "fontsize", m_cardFont.size);
    xmlAppendIntElement(element, "type", m_countType);
    xmlAppendIntElement(element, "format", m_format);
    for (int unit = 0; unit < UnitCount; ++unit) {
        QDomElement child = xmlAppendElement(element, UnitTags[unit]);
        xmlAppendIntElement(child, "enable", m_units[unit].enabled);
        xmlAppendColorElement(child, "txtcolor", m_units[unit].numColor);
        xmlAppendColorElement(child, "numcolor", m_units[unit].textColor);
    }
    m_fixedText.appendTo(element);
    m_cardFont.custom.appendTo(element);
}

bool LedCountPage::loadProperty(const QDomElement& property)
{
    const QString tag = property.tagName();
    const auto unit = std::find(UnitTags.begin(), UnitTags.end(), tag);
    if (unit != UnitTags.end()) {
        m_units[unit - UnitTags.begin()] = {xmlReadBool(property, "enable"),
                                            xmlReadColor(property, "txtcolor"),
                                            xmlReadColor(property, "numcolor")};
    } else if (tag == "target") {
        m_target = property.text().toUInt();
    } else if (tag == "fontsize") {
        m_cardFont.size = CardFont::sizeFromXml(property);
    } else if (tag == "type") {
        m_countType = property.text().toInt();
    } else if (tag == "format") {
        m_format = property.text().toInt();
    } else if (tag == "fixedtext") {
        m_fixedText = FixedLine::fromXml(property);
    } else if (tag == "customfont") {
        m_cardFont.custom = CustomFont::fromXml(property);
    } else {
        return LedPage::loadProperty(property);
    }
    return true;
}

QVector<LedCountPage::Piece> LedCountPage::piecesFor(quint32 seconds) const
{
    if (m_format == Colons)
        seconds = qMin(seconds, LongestWithColons);

    // A unit that is off leaves its share to the next.
    QVector<Piece> pieces;
    for (const Unit unit : {Day, Hour, Minute, Second}) {
        if (!m_units[unit].enabled)
            continue;
        const QString number = QString::number(seconds / UnitSeconds[unit]);
        seconds %= UnitSeconds[unit];
        pieces.append({number.rightJustified(m_format == Colons ? 2 : 1, '0'), m_units[unit].numColor});
        pieces.append({getUnitText(m_format, unit), m_units[unit].textColor});
    }
    return pieces;
}

void LedCountPage::render(TextCanvas& canvas, bool withValue)
{
    if (m_format == Colons) {
        for (int unit = 0; unit < UnitCount; ++unit)
            m_units[unit].enabled = unit != Day;
    }

    const quint32 now = toWallClockSeconds(wallClockNow());
    const bool countsUp = m_countType >= CountUp;
    const QVector<Piece> pieces = piecesFor(countsUp ? now - m_target : m_target - now);
    const QFont font = m_cardFont.toFont();
    QSize row(0, 0);
    for (const Piece& piece : pieces) {
        const QSize size = measureText(font, piece.text);
        row = {row.width() + size.width(), qMax(row.height(), size.height())};
    }

    m_valueTop = m_fixedText.drawAboveRow(canvas, row.height());
    if (!withValue)
        return;

    if (countsUp != (m_target < now)) {
        canvas = TextCanvas(blankFrame());
        canvas.draw({0, 0}, m_fixedText.toFont(), ErrorColor, Libstr::tr("--Countdown Error--"));
        return;
    }
    int x = canvas.centeredX(row.width());
    for (const Piece& piece : pieces)
        x += canvas.draw({x, m_valueTop}, font, piece.color, piece.text);
}

int LedCountPage::unitFlags() const
{
    int flags = 0;
    for (int unit = 0; unit < UnitCount; ++unit)
        flags |= int(m_units[unit].enabled) << unit;
    return flags;
}

void LedCountPage::writeHeaderFields(ByteList& list) const
{
    list.appendU8(0);
    list.appendU8(cardFontNum(m_cardFont) & 0x0F);
    list.appendU8((m_countType >= CountUp) << 7 | (m_format & 7) << 4 | unitFlags());
    list.appendU8(m_valueTop);
    list.appendU32(m_target);
    for (const UnitStyle& unit : m_units)
        list.appendU8(outputMask(unit.textColor) << 4 | outputMask(unit.numColor));
}

int LedCountPage::writePageAttr(ByteList& list) const
{
    QVector<QRgb> colors;
    for (const UnitStyle& unit : m_units)
        colors << unit.numColor << unit.textColor;
    return writeColorAttr(list, colors);
}

int LedCountPage::writeExtraData(ByteList& data, ByteList& imageTable, ByteList& records) const
{
    const int dataStart = data.size();
    const int first = writeGlyphs(getGlyphTexts(), m_cardFont, m_units[Day].numColor, getBgColor().rgba(),
                                  data, imageTable);

    const int recordEnd = records.size() + RecordSize;
    const QDateTime target = fromWallClockSeconds(m_target);
    const QDate date = target.date();
    writeRecordFont(m_cardFont, records);
    records.appendU8(m_format);
    records.appendU8(unitFlags());
    records.appendU8(date.day() - 1);
    records.appendU8(date.month() - 1);
    records.appendU16(date.year() - 2000);
    records.appendU32(target.time().msecsSinceStartOfDay() / 1000);
    records.appendU32(1);
    records.appendU16(first);
    for (int unit = 0; unit < UnitCount; ++unit)
        records.appendU16(first + NumberGlyphCount + unit);
    records.appendFill(0, recordEnd - records.size());
    return data.size() - dataStart;
}

void LedCountPage::savePlaylistParams(QDomElement& element) const
{
    xmlAppendTextElement(element, "target", QString::number(m_target, 16));
    xmlAppendIntElement(element, "font", cardFontNum(m_cardFont));
    xmlAppendIntElement(element, "type", m_countType);
    xmlAppendIntElement(element, "format", m_format);
    xmlAppendIntElement(element, "top", m_valueTop);
    xmlAppendListElement(element, "itemenable", m_units,
                         [](auto& unit) { return QString::number(unit.enabled); });
    xmlAppendListElement(element, "textcolor", m_units,
                         [](auto& unit) { return colorToHex(unit.textColor); });
    xmlAppendListElement(element, "numcolor", m_units, [](auto& unit) { return colorToHex(unit.numColor); });
}
