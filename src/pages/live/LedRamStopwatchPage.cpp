#include "pages/live/LedRamStopwatchPage.h"

#include "model/ByteList.h"
#include "model/Libstr.h"
#include "pages/live/TextCanvas.h"
#include "pages/live/XmlValues.h"

namespace {

enum HeaderFlag {
    ShowsHours = 0x01,
    ShowsMinutes = 0x02,
    ShowsSeconds = 0x04,
    ShowsHundredths = 0x08,
    StartsByItself = 0x40,
    CountsUp = 0x80,
};

int shownUnits(int format)
{
    if (format == LedRamStopwatchPage::HoursMinutesSeconds)
        return ShowsHours | ShowsMinutes | ShowsSeconds;
    return format == LedRamStopwatchPage::MinutesSeconds ? ShowsMinutes | ShowsSeconds : ShowsSeconds;
}

void saveDigitStyle(QDomElement& element, const CardFont& font, QRgb color)
{
    xmlAppendIntElement(element, "fontsize", font.size);
    xmlAppendColorElement(element, "color", color);
    font.custom.appendTo(element);
}

void loadDigitStyle(const QDomElement& element, CardFont& font, QRgb& color)
{
    font = {CardFont::sizeFromXml(element.firstChildElement("fontsize")),
            CustomFont::fromXml(element.firstChildElement("customfont"))};
    color = xmlReadColor(element, "color");
}

} // namespace

LedRamStopwatchPage::LedRamStopwatchPage()
    : LedLivePage(Libstr::tr("Stopwatch"))
{
}

QString LedRamStopwatchPage::formatTime(int format, int seconds)
{
    if (format == HoursMinutesSeconds)
        return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    if (format == MinutesSeconds)
        return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
    return QString::asprintf("%02d", seconds);
}

void LedRamStopwatchPage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    appendIndexElement(element);
    xmlAppendIntElement(element, "target", m_target);
    xmlAppendIntElement(element, "enable", m_autoStart);
    xmlAppendIntElement(element, "format", m_format);
    xmlAppendIntElement(element, "type", m_countType);
    QDomElement digits = xmlAppendElement(element, "fmt");
    saveDigitStyle(digits, m_cardFont, m_color);
    QDomElement hundredths = xmlAppendElement(element, "millisec");
    xmlAppendIntElement(hundredths, "enable", m_millisecEnabled);
    saveDigitStyle(hundredths, m_millisecFont, m_millisecColor);
    m_fixedText.appendTo(element);
}

bool LedRamStopwatchPage::loadProperty(const QDomElement& property)
{
    const QString tag = property.tagName();
    if (tag == "target") {
        m_target = property.text().toInt();
    } else if (tag == "enable") {
        m_autoStart = property.text().toInt() != 0;
    } else if (tag == "format") {
        m_format = property.text().toInt();
    } else if (tag == "type") {
        m_countType = property.text().toInt();
    } else if (tag == "fmt") {
        loadDigitStyle(property, m_cardFont, m_color);
    } else if (tag == "millisec") {
        m_millisecEnabled = xmlReadBool(property, "enable");
        loadDigitStyle(property, m_millisecFont, m_millisecColor);
    } else if (tag == "fixedtext") {
        m_fixedText = FixedLine::fromXml(property);
    } else {
        return LedPage::loadProperty(property) || loadIndex(property);
    }
    return true;
}

void LedRamStopwatchPage::render(TextCanvas& canvas, bool withValue)
{
    const QString time = formatTime(m_format, m_target);
    const QString fraction = m_millisecEnabled ? QStringLiteral(".00") : QString();
    const QFont timeFont = m_cardFont.toFont();
    const QFont fractionFont = m_millisecFont.toFont();
    const QSize timeSize = measureText(timeFont, time);
    const QSize fractionSize = measureText(fractionFont, fraction);

    // Both stand on the bottom of their row.
    const int rowHeight = qMax(timeSize.height(), fractionSize.height());
    const int bottom = m_fixedText.drawAboveRow(canvas, rowHeight) + rowHeight;
    m_valueTop = bottom - timeSize.height();
    if (!withValue)
        return;

    const int left = canvas.centeredX(timeSize.width() + fractionSize.width());
    canvas.draw({left, m_valueTop}, timeFont, m_color, time);
    canvas.draw({left + timeSize.width(), bottom - fractionSize.height()}, fractionFont, m_millisecColor,
                fraction);
}

void LedRamStopwatchPage::writeHeaderFields(ByteList& list) const
{
    const int digitFont = cardFontNum(m_cardFont) & 0x0F;
    writeSlotByte(list);
    list.appendU8(cardFontNum(m_millisecFont) << 4 | digitFont);
    list.appendU8((m_countType != CountDown ? CountsUp : 0) | (m_autoStart ? StartsByItself : 0)
                  | (m_millisecEnabled ? ShowsHundredths : 0) | shownUnits(m_format));
    list.appendU8(m_valueTop);
    list.appendU16(qBound(0, m_target, MaxHeaderTarget));
    list.appendU16(0);
    list.appendU8(outputMask(m_color));
    list.appendU16(0);
    list.appendU8(outputMask(m_millisecColor));
}

int LedRamStopwatchPage::writePageAttr(ByteList& list) const
{
    return writeColorAttr(list, {m_color, 0, 0, m_millisecColor});
}

void LedRamStopwatchPage::savePlaylistParams(QDomElement& element) const
{
    appendIndexElement(element);
    xmlAppendIntElement(element, "target", m_target);
    xmlAppendIntElement(element, "autoenable", m_autoStart);
    xmlAppendIntElement(element, "format", m_format);
    xmlAppendIntElement(element, "type", m_countType);
    xmlAppendIntElement(element, "font", cardFontNum(m_cardFont));
    xmlAppendColorElement(element, "color", m_color);
    xmlAppendIntElement(element, "millisecenable", m_millisecEnabled);
    xmlAppendIntElement(element, "millisecfont", cardFontNum(m_millisecFont));
    xmlAppendColorElement(element, "milliseccolor", m_millisecColor);
}
