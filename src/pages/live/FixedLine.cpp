#include "pages/live/FixedLine.h"

#include "model/Xml.h"
#include "pages/live/TextCanvas.h"
#include "pages/live/XmlValues.h"

FixedLine FixedLine::fromXml(const QDomElement& element)
{
    return {xmlReadText(element, "text"), xmlReadText(element, "fontname"), xmlReadInt(element, "fontsize"),
            xmlReadColor(element, "color")};
}

QDomElement FixedLine::appendTo(QDomElement& parent) const
{
    QDomElement element = xmlAppendElement(parent, "fixedtext");
    xmlAppendTextElement(element, "fontname", fontName);
    xmlAppendIntElement(element, "fontsize", fontSize);
    xmlAppendColorElement(element, "color", color);
    xmlAppendTextElement(element, "text", text);
    return element;
}

QFont FixedLine::toFont() const
{
    return sharpTextFont(fontName, fontSize);
}

int FixedLine::drawAboveRow(TextCanvas& canvas, int rowHeight) const
{
    const QFont font = toFont();
    const QSize size = measureText(font, text);
    const int top = canvas.centeredY(size.height() + rowHeight);
    canvas.draw({(canvas.size().width() - size.width()) / 2, top}, font, color, text);
    return top + size.height();
}
