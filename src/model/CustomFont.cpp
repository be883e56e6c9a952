#include "model/CustomFont.h"

#include "model/Xml.h"

CustomFont CustomFont::fromXml(const QDomElement& element)
{
    return {xmlReadText(element, "fontname"), xmlReadInt(element, "pointsize"), xmlReadInt(element, "weight"),
            xmlReadBool(element, "italic")};
}

void CustomFont::appendTo(QDomElement& parent) const
{
    QDomElement element = xmlAppendElement(parent, "customfont");
    xmlAppendTextElement(element, "fontname", family);
    xmlAppendIntElement(element, "pointsize", pointSize);
    xmlAppendIntElement(element, "weight", weight);
    xmlAppendIntElement(element, "italic", italic);
}

bool CustomFont::operator==(const CustomFont& other) const
{
    return family == other.family && pointSize == other.pointSize && weight == other.weight
           && italic == other.italic;
}
