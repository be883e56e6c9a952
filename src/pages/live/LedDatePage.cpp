#include "pages/live/LedDatePage.h"

#include "model/ByteList.h"
#include "model/Libstr.h"
#include "pages/font/Fonts.h"
#include "pages/live/DateStyles.h"
#include "pages/live/TextCanvas.h"
#include "pages/live/XmlValues.h"

namespace {

constexpr std::array<const char*, 3> PartTags{"day", "week", "time"};

/// Above the three bits that say which parts are shown.
enum LayoutFlag { TimeBeforeWeek = 0x40, OnOneLine = 0x80 };

constexpr int ChineseDateFormat = 2;
constexpr int ShortEnglishWeekFormat = 2;

template <typename Spell>
QString samples(int count, Spell spell)
{
    const QDateTime now = wallClockNow();
    QString texts;
    for (int index = 0; index < count; ++index)
        texts += spell(index, now) + '|';
    return texts;
}

QString weekdayName(int index, const QDateTime& moment)
{
    return weekdayNames(index).value(moment.date().dayOfWeek() - 1);
}

} // namespace

LedDatePage::LedDatePage()
    : LedLivePage(Libstr::tr("Date"))
{
    setDelay(getDefaultHoldTime());
    m_cardFont = CardFont::withArial();
    if (isLibLangZhChs() || isLibLangZhCht())
        m_parts[Date].format = ChineseDateFormat;
    else
        m_parts[Week].format = ShortEnglishWeekFormat;
}

QString LedDatePage::dateStyleSamples()
{
    static const QString texts =
        samples(DateStyleCount, [](int index, auto& now) { return datePattern(index).pieces(now).join(""); });
    return texts;
}

QString LedDatePage::weekStyleSamples()
{
    static const QString texts = samples(WeekStyleCount, weekdayName);
    return texts;
}

QString LedDatePage::timeStyleSamples()
{
    static const QString texts =
        samples(TimeStyleCount, [](int index, auto& now) { return timePattern(index).pieces(now).join(""); });
    return texts;
}

void LedDatePage::setWeekFormat(int index)
{
    m_parts[Week].format = index;
    const auto builtIn = builtInFontSizes(m_cardFont.size);
    if (index >= FirstCustomFontWeekFormat && builtIn) {
        m_cardFont.custom.pointSize = builtIn->pointSize;
        m_cardFont.size = CustomFontNum;
    }
}

void LedDatePage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    xmlAppendIntElement(element, "singleline", m_singleLine);
    xmlAppendIntElement(element, "sequence", m_sequence);
    xmlAppendIntElement(element, "fontsize", m_cardFont.size);
    xmlAppendIntElement(element, "realsize", m_realSize);
    xmlAppendIntElement(element, "addmin", getAddMinutes());
    for (int part = 0; part < PartCount; ++part) {
        QDomElement child = xmlAppendElement(element, PartTags[part]);
        xmlAppendIntElement(child, "enable", m_parts[part].enabled);
        xmlAppendIntElement(child, "format", m_parts[part].format);
        xmlAppendColorElement(child, "color", m_parts[part].color);
    }
    m_cardFont.custom.appendTo(element);
}

bool LedDatePage::loadProperty(const QDomElement& property)
{
    const QString tag = property.tagName();
    const auto part = std::find(PartTags.begin(), PartTags.end(), tag);
    if (part != PartTags.end()) {
        m_parts[part - PartTags.begin()] = {xmlReadBool(property, "enable"), xmlReadInt(property, "format"),
                                            xmlReadColor(property, "color")};
    } else if (tag == "singleline") {
        m_singleLine = property.text().toInt() != 0;
    } else if (tag == "sequence") {
        m_sequence = property.text().toInt();
    } else if (tag == "fontsize") {
        m_cardFont.size = CardFont::sizeFromXml(property);
    } else if (tag == "realsize") {
        m_realSize = CardFont::sizeFromXml(property);
    } else if (tag == "addmin") {
        setAddMinutes(property.text().toInt());
    } else if (tag == "customfont") {
        m_cardFont.custom = CustomFont::fromXml(property);
    } else {
        return LedPage::loadProperty(property);
    }
    return true;
}

QVector<QVector<LedDatePage::Part>> LedDatePage::shownLines() const
{
    const bool timeFirst = m_sequence == DateTimeWeek;
    QVector<QVector<Part>> lines;
    for (const Part part : {Date, timeFirst ? Time : Week, timeFirst ? Week : Time}) {
        if (!m_parts[part].enabled)
            continue;
        if (lines.isEmpty() || !m_singleLine)
            lines.append(QVector<Part>());
        lines.last().append(part);
    }
    return lines;
}

QStringList LedDatePage::piecesOf(Part part, const QDateTime& moment) const
{
    const int format = m_parts[part].format;
    if (part == Week)
        return {weekdayName(format, moment)};
    return (part == Date ? datePattern(format) : timePattern(format)).pieces(moment);
}

// The text is set glyph by glyph, as the card sets it, so that the preview is true to the pixel.
void LedDatePage::render(TextCanvas& canvas, bool withValue)
{
    const QFont font = m_cardFont.toFont();
    const auto lines = shownLines();
    m_lineHeight = measureText(font, "0").height();
    m_gap = measureText(font, " ").width();
    m_top = canvas.centeredY(lines.size() * m_lineHeight);
    if (!withValue)
        return;

    const QDateTime moment = shownTime();
    int y = m_top;
    for (const QVector<Part>& line : lines) {
        int width = (line.size() - 1) * m_gap;
        for (const Part part : line) {
            for (const QString& piece : piecesOf(part, moment))
                width += measureText(font, piece).width();
        }

        int x = canvas.centeredX(width);
        for (const Part part : line) {
            for (const QString& piece : piecesOf(part, moment))
                x += canvas.draw({x, y}, font, m_parts[part].color, piece);
            x += m_gap;
        }
        y += m_lineHeight;
    }
}

int LedDatePage::flags() const
{
    int flags = (m_singleLine ? OnOneLine : 0) | (m_sequence == DateTimeWeek ? TimeBeforeWeek : 0);
    for (int part = 0; part < PartCount; ++part)
        flags |= int(m_parts[part].enabled) << part;
    return flags;
}

QStringList LedDatePage::wordGlyphTexts() const
{
    const TimePattern& time = timePattern(m_parts[Time].format);
    return weekdayNames(m_parts[Week].format)
           << monthNames() << time.halfDays[0] << time.halfDays[1]
           << datePattern(m_parts[Date].format).separators() << time.separators();
}

void LedDatePage::writeHeaderFields(ByteList& list) const
{
    list.appendU8(0);
    list.appendU8(cardFontNum(m_cardFont) & 0x0F);
    list.appendU8(flags());
    list.appendU8(0);
    list.appendU32(getAddMinutes());
    for (const PartStyle& part : m_parts)
        list.appendU8(outputMask(part.color));
}

int LedDatePage::writePageAttr(ByteList& list) const
{
    return writeColorAttr(list, {m_parts[Date].color, m_parts[Week].color, m_parts[Time].color});
}

int LedDatePage::writeExtraData(ByteList& data, ByteList& imageTable, ByteList& records) const
{
    const int dataStart = data.size();
    const int first = writeGlyphs(numberGlyphTexts() + wordGlyphTexts(), m_cardFont, rgbFromMask(MaskWhite),
                                  OpaqueBlack, data, imageTable);

    const int recordEnd = records.size() + RecordSize;
    writeRecordFont(m_cardFont, records);
    records.appendU8(0);
    records.appendU8(flags());
    records.appendU16(datePattern(m_parts[Date].format).fieldCodes());
    records.appendU16(timePattern(m_parts[Time].format).fieldCodes());
    records.appendU32(getAddMinutes());
    records.appendU32(1);
    records.appendU16(first);
    records.appendU16(m_top);
    records.appendU16(m_lineHeight);
    records.appendU16(m_gap);
    records.appendFill(0, recordEnd - records.size());
    return data.size() - dataStart;
}

void LedDatePage::savePlaylistParams(QDomElement& element) const
{
    xmlAppendIntElement(element, "addmin", getAddMinutes());
    xmlAppendIntElement(element, "font", cardFontNum(m_cardFont));
    xmlAppendIntElement(element, "singleline", m_singleLine);
    xmlAppendIntElement(element, "sequence", m_sequence);
    xmlAppendIntElement(element, "top", m_top);
    xmlAppendIntElement(element, "lineheight", m_lineHeight);
    xmlAppendIntElement(element, "gap", m_gap);
    xmlAppendListElement(element, "itemenable", m_parts,
                         [](auto& part) { return QString::number(part.enabled); });
    xmlAppendListElement(element, "color", m_parts, [](auto& part) { return colorToHex(part.color); });
    xmlAppendIntElement(element, "datefields", datePattern(m_parts[Date].format).fieldCodes());
    xmlAppendIntElement(element, "timefields", timePattern(m_parts[Time].format).fieldCodes());
    xmlAppendTextElement(element, "words", wordGlyphTexts().join('|'));
    if (m_cardFont.size >= CustomFontNum)
        m_cardFont.custom.appendTo(element);
}
