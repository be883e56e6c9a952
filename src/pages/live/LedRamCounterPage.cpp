#include "pages/live/LedRamCounterPage.h"

#include "model/ByteList.h"
#include "model/Libstr.h"
#include "pages/live/TextCanvas.h"
#include "pages/live/XmlValues.h"

namespace {

constexpr int NegativeFlag = 0x80;

} // namespace

LedRamCounterPage::LedRamCounterPage()
    : LedLivePage(Libstr::tr("Counter"))
{
}

void LedRamCounterPage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    appendIndexElement(element);
    QDomElement number = xmlAppendElement(element, "num");
    xmlAppendIntElement(number, "enable", m_negativeEnabled);
    xmlAppendTextElement(number, "target", QString::number(qint64(m_target), 16));
    xmlAppendIntElement(number, "minwidth", m_minDigits);
    xmlAppendIntElement(number, "fontsize", m_cardFont.size);
    xmlAppendColorElement(number, "color", m_color);
    m_fixedText.appendTo(element);
    m_cardFont.custom.appendTo(element);
}

bool LedRamCounterPage::loadProperty(const QDomElement& property)
{
    const QString tag = property.tagName();
    if (tag == "num") {
        m_negativeEnabled = xmlReadBool(property, "enable");
        m_target = xmlReadText(property, "target").toInt(nullptr, 16);
        m_minDigits = xmlReadInt(property, "minwidth");
        m_cardFont.size = CardFont::sizeFromXml(property.firstChildElement("fontsize"));
        m_color = xmlReadColor(property, "color");
    } else if (tag == "fixedtext") {
        m_fixedText = FixedLine::fromXml(property);
    } else if (tag == "customfont") {
        m_cardFont.custom = CustomFont::fromXml(property);
    } else {
        return LedPage::loadProperty(property) || loadIndex(property);
    }
    return true;
}

void LedRamCounterPage::render(TextCanvas& canvas, bool withValue)
{
    const QString number =
        QStringLiteral("%1").arg(m_target, qBound(0, m_minDigits, MaxMinDigits), 10, QChar('0'));
    const QFont font = m_cardFont.toFont();
    const QSize size = measureText(font, number);
    m_valueTop = m_fixedText.drawAboveRow(canvas, size.height());
    if (withValue)
        canvas.draw({canvas.centeredX(size.width()), m_valueTop}, font, m_color, number);
}

void LedRamCounterPage::writeHeaderFields(ByteList& list) const
{
    writeSlotByte(list);
    list.appendU8(cardFontNum(m_cardFont) & 0x0F);
    list.appendU8(m_negativeEnabled ? NegativeFlag : 0);
    list.appendU8(m_valueTop);
    list.appendU16(m_target);
    list.appendU8(m_minDigits & 0x0F);
    list.appendU8(m_target >> 16);
    list.appendU8(outputMask(m_color));
}

void LedRamCounterPage::savePlaylistParams(QDomElement& element) const
{
    appendIndexElement(element);
    xmlAppendIntElement(element, "target", m_target);
    xmlAppendIntElement(element, "negativeenable", m_negativeEnabled);
    xmlAppendIntElement(element, "numwidth", m_minDigits);
    xmlAppendIntElement(element, "font", cardFontNum(m_cardFont));
    xmlAppendColorElement(element, "color", m_color);
    xmlAppendIntElement(element, "top", m_valueTop);
}
