#include "pages/live/LedTemperPage.h"

#include "model/ByteList.h"
#include "model/ILedScreen.h"
#include "model/Libstr.h"
#include "pages/live/TextCanvas.h"
#include "pages/live/XmlValues.h"

#include <cmath>

namespace {

enum HeaderFlag { WithoutZeroAhead = 0x20, WithoutPlus = 0x40, InFahrenheit = 0x80 };
constexpr int ReadingShown = 0x80;

/// Codes 1 to 15 stand for -7 to 7 steps; any other correction is sent as none.
int correctionCode(double steps)
{
    constexpr int NoCorrection = 8;
    return std::abs(steps) < NoCorrection && steps == std::round(steps) ? NoCorrection + int(steps)
                                                                        : NoCorrection;
}

/// A reading's text, number and symbol: how large they are, and where they go.
struct Line
{
    QSize text{0, 0};
    QSize number{0, 0};
    QSize symbol{0, 0};
    int left = 0;
    int textTop = 0;
    int numberTop = 0;

    int width() const { return text.width() + number.width() + symbol.width(); }
    QPoint numberPos() const { return {left + text.width(), numberTop}; }
};

/// Hidden lines have no size.
void layOut(const TextCanvas& canvas, bool singleLine, Line& temperature, Line& humidity)
{
    const int height = canvas.size().height();
    const int textHeight = std::max({temperature.text.height(), temperature.symbol.height(),
                                     humidity.text.height(), humidity.symbol.height()});
    const int numberHeight = qMax(temperature.number.height(), humidity.number.height());
    const int rowHeight = qMax(textHeight, numberHeight);

    if (singleLine) {
        temperature.left = canvas.centeredX(temperature.width() + humidity.width());
        if (height > rowHeight) {
            temperature.textTop = (height - textHeight + 1) / 2;
            temperature.numberTop = (height - numberHeight) / 2;
        }
        humidity.left = temperature.left + temperature.width();
        humidity.textTop = temperature.textTop;
        humidity.numberTop = temperature.numberTop;
        return;
    }

    const auto placeInRow = [&](Line& line, int top) {
        line.textTop = top + (rowHeight - textHeight) / 2;
        line.numberTop = top + (rowHeight - numberHeight) / 2;
    };
    const bool both = temperature.width() > 0 && humidity.width() > 0;
    const int blockHeight = both ? 2 * rowHeight : rowHeight;
    const int top = canvas.centeredY(blockHeight);
    if (temperature.width() > 0) {
        temperature.left = canvas.centeredX(temperature.width());
        if (height > blockHeight)
            placeInRow(temperature, top);
    }
    if (humidity.width() > 0) {
        // The symbol is taken to be as wide as the number, as the usual full-width one is.
        humidity.left = canvas.centeredX(humidity.text.width() + 2 * humidity.number.width());
        placeInRow(humidity, both ? top + rowHeight : top);
    }
}

} // namespace

LedTemperPage::Reading LedTemperPage::Reading::fromXml(const QDomElement& element)
{
    return {xmlReadBool(element, "enable"), xmlReadText(element, "fixedtext"), xmlReadText(element, "symbol"),
            xmlReadColor(element, "txtcolor"), xmlReadColor(element, "numcolor")};
}

QDomElement LedTemperPage::Reading::appendTo(QDomElement& parent, const QString& tag) const
{
    QDomElement element = xmlAppendElement(parent, tag);
    xmlAppendIntElement(element, "enable", enabled);
    xmlAppendTextElement(element, "fixedtext", text);
    xmlAppendTextElement(element, "symbol", symbol);
    xmlAppendColorElement(element, "txtcolor", textColor);
    xmlAppendColorElement(element, "numcolor", numColor);
    return element;
}

LedTemperPage::LedTemperPage()
    : LedLivePage(Libstr::tr("Temper"))
    , m_temperature{true, Libstr::tr("Tem"), QStringLiteral("℃")}
    , m_humidity{false, Libstr::tr("Hum"), QStringLiteral("％")}
{
    m_cardFont = CardFont::withArial();
}

void LedTemperPage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    xmlAppendIntElement(element, "sensor", m_sensor);
    xmlAppendIntElement(element, "singleline", m_singleLine);
    xmlAppendIntElement(element, "unit", m_unit);
    xmlAppendIntElement(element, "symbolplus", m_symbolPlus);
    xmlAppendIntElement(element, "zeroahead", m_zeroAhead);
    xmlAppendIntElement(element, "numsize", m_cardFont.size);
    xmlAppendIntElement(element, "textsize", m_textSize);
    xmlAppendTextElement(element, "textfont", m_textFont);
    QDomElement temperature = m_temperature.appendTo(element, "temperature");
    xmlAppendDoubleElement(temperature, "add", m_temperatureAdd);
    QDomElement humidity = m_humidity.appendTo(element, "humidity");
    xmlAppendIntElement(humidity, "add", m_humidityAdd);
    m_cardFont.custom.appendTo(element);
}

bool LedTemperPage::loadProperty(const QDomElement& property)
{
    const QString tag = property.tagName();
    const int number = property.text().toInt();
    if (tag == "sensor") {
        m_sensor = number;
    } else if (tag == "singleline") {
        m_singleLine = number != 0;
    } else if (tag == "unit") {
        m_unit = number;
    } else if (tag == "symbolplus") {
        m_symbolPlus = number != 0;
    } else if (tag == "zeroahead") {
        m_zeroAhead = number != 0;
    } else if (tag == "numsize") {
        m_cardFont.size = CardFont::sizeFromXml(property);
    } else if (tag == "textsize") {
        m_textSize = number;
    } else if (tag == "textfont") {
        m_textFont = property.text();
    } else if (tag == "temperature") {
        m_temperature = Reading::fromXml(property);
        m_temperatureAdd = xmlReadDouble(property, "add");
    } else if (tag == "humidity") {
        m_humidity = Reading::fromXml(property);
        m_humidityAdd = xmlReadInt(property, "add");
    } else if (tag == "customfont") {
        m_cardFont.custom = CustomFont::fromXml(property);
    } else {
        return LedPage::loadProperty(property);
    }
    return true;
}

void LedTemperPage::render(TextCanvas& canvas, bool withValue)
{
    const QFont textFont = sharpTextFont(m_textFont, m_textSize);
    const QFont numberFont = m_cardFont.toFont();
    const auto measure = [&](const Reading& reading, const char* number) {
        if (!reading.enabled)
            return Line();
        return Line{measureText(textFont, reading.text), measureText(numberFont, number),
                    measureText(textFont, reading.symbol)};
    };
    const auto draw = [&](const Reading& reading, const Line& line, const QString& number) {
        if (!reading.enabled)
            return;
        canvas.draw({line.left, line.textTop}, textFont, reading.textColor, reading.text);
        if (withValue)
            canvas.draw(line.numberPos(), numberFont, reading.numColor, number);
        canvas.draw({line.numberPos().x() + line.number.width(), line.textTop}, textFont, reading.textColor,
                    reading.symbol);
    };

    Line temperature = measure(m_temperature, "+26");
    Line humidity = measure(m_humidity, "60");
    layOut(canvas, m_singleLine, temperature, humidity);
    draw(m_temperature, temperature,
         QString(m_symbolPlus ? "+" : " ") + (m_unit >= Fahrenheit ? "78" : "26"));
    draw(m_humidity, humidity, "60");
    m_temperaturePos = temperature.numberPos();
    m_humidityPos = humidity.numberPos();

    if (!withValue)
        getScreenInfo()->raiseTemperKind(m_humidity.enabled ? 2 : int(m_temperature.enabled));
}

void LedTemperPage::writeHeaderFields(ByteList& list) const
{
    const QPoint temperature = m_temperature.enabled ? m_temperaturePos : QPoint();
    const QPoint humidity = cardShowsHumidity() ? m_humidityPos : QPoint();
    list.appendU8(1);
    list.appendU8(correctionCode(m_humidityAdd) << 4 | correctionCode(m_temperatureAdd * 2));
    list.appendU16(temperature.x());
    list.appendU16(humidity.x());
    list.appendU8(temperature.y() / 2);
    list.appendU8(humidity.y() / 2);
    list.appendU8(m_temperature.enabled ? ReadingShown | outputMask(m_temperature.numColor) : 0);
    list.appendU8(cardShowsHumidity() ? ReadingShown | outputMask(m_humidity.numColor) : 0);
    list.appendU8((cardFontNum(m_cardFont) & 0x0F) | (m_unit >= Fahrenheit ? InFahrenheit : 0)
                  | (m_symbolPlus ? 0 : WithoutPlus) | (m_zeroAhead ? 0 : WithoutZeroAhead));
    list.appendU8(m_sensor);
}

int LedTemperPage::writePageAttr(ByteList& list) const
{
    return writeColorAttr(list, {m_temperature.enabled ? m_temperature.numColor : 0,
                                 cardShowsHumidity() ? m_humidity.numColor : 0});
}

void LedTemperPage::savePlaylistParams(QDomElement& element) const
{
    xmlAppendIntElement(element, "sensor", m_sensor);
    xmlAppendIntElement(element, "tmpenable", m_temperature.enabled);
    xmlAppendColorElement(element, "tmpcolor", m_temperature.numColor);
    xmlAppendPointElement(element, "tmppos", m_temperaturePos);
    xmlAppendIntElement(element, "tmpcorrectval", correctionCode(m_temperatureAdd * 2));
    xmlAppendIntElement(element, "humenable", m_humidity.enabled);
    xmlAppendColorElement(element, "humcolor", m_humidity.numColor);
    xmlAppendPointElement(element, "humpos", m_humidityPos);
    xmlAppendIntElement(element, "humcorrectval", correctionCode(m_humidityAdd));
    xmlAppendIntElement(element, "font", cardFontNum(m_cardFont));
    xmlAppendIntElement(element, "unit", m_unit);
    xmlAppendIntElement(element, "symbolplus", m_symbolPlus);
    xmlAppendIntElement(element, "zeroahead", m_zeroAhead);
}
