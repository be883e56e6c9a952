#include "model/Xml.h"

#include "model/LibConfig.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

/// The DOM classes walk and destroy a tree by recursion, so a hostile file could overflow the stack.
constexpr int MaxDepth = 64;

bool isXmlCharacter(uint code)
{
    if (code < 0x20)
        return code == '\t' || code == '\n' || code == '\r';
    return !QChar::isSurrogate(code) && code != 0xFFFE && code != 0xFFFF;
}

template <typename Number, typename Convert>
Number toNumber(const QString& text, Number fallback, Convert convert)
{
    bool ok = false;
    const Number value = convert(text, &ok);
    return ok ? value : fallback;
}

int toInt(const QString& text, int fallback)
{
    return toNumber(text, fallback, [](const QString& digits, bool* ok) { return digits.toInt(ok); });
}

uint toUInt(const QString& text, uint fallback, int base)
{
    return toNumber(text, fallback,
                    [base](const QString& digits, bool* ok) { return digits.toUInt(ok, base); });
}

/// Reads the element at which \a reader stands into a new child of \a parent.
void readElement(QXmlStreamReader& reader, QDomDocument& document, QDomNode& parent, int depth)
{
    if (depth > MaxDepth)
        return reader.raiseError("elements are nested too deeply");

    QDomElement element = document.createElement(reader.qualifiedName().toString());
    parent.appendChild(element);
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes)
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());

    QString text;
    const auto appendText = [&](bool isIndentation) {
        if (!text.isEmpty() && !(isIndentation && text.trimmed().isEmpty()))
            element.appendChild(document.createTextNode(text));
        text.clear();
    };
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement()) {
            appendText(true);
            readElement(reader, document, element, depth + 1);
        }
    }
    appendText(element.hasChildNodes());
}

} // namespace

QDomElement xmlAppendElement(QDomElement& parent, const QString& tag)
{
    return parent.appendChild(parent.ownerDocument().createElement(tag)).toElement();
}

QDomElement xmlAppendTextElement(QDomElement& parent, const QString& tag, const QString& value)
{
    QDomElement element = xmlAppendElement(parent, tag);
    element.appendChild(parent.ownerDocument().createTextNode(xmlStorableText(value)));
    return element;
}

QDomElement xmlAppendIntElement(QDomElement& parent, const QString& tag, int value)
{
    return xmlAppendTextElement(parent, tag, QString::number(value));
}

QDomElement xmlAppendUIntElement(QDomElement& parent, const QString& tag, uint value)
{
    return xmlAppendTextElement(parent, tag, QString::number(value));
}

QDomElement xmlAppendDoubleElement(QDomElement& parent, const QString& tag, double value)
{
    return xmlAppendTextElement(parent, tag, QString::number(value, 'g', 6));
}

QString xmlReadText(const QDomElement& parent, const QString& tag, const QString& fallback)
{
    const QDomElement element = parent.firstChildElement(tag);
    return element.isNull() ? fallback : element.text();
}

int xmlReadInt(const QDomElement& parent, const QString& tag, int fallback)
{
    return toInt(xmlReadText(parent, tag), fallback);
}

uint xmlReadUInt(const QDomElement& parent, const QString& tag, uint fallback)
{
    return toUInt(xmlReadText(parent, tag), fallback, 10);
}

uint xmlReadHex(const QDomElement& parent, const QString& tag, uint fallback)
{
    return toUInt(xmlReadText(parent, tag), fallback, 16);
}

double xmlReadDouble(const QDomElement& parent, const QString& tag, double fallback)
{
    const double value = toNumber(xmlReadText(parent, tag), fallback,
                                  [](const QString& digits, bool* ok) { return digits.toDouble(ok); });
    return qIsFinite(value) ? value : fallback;
}

bool xmlReadBool(const QDomElement& parent, const QString& tag, bool fallback)
{
    return xmlReadInt(parent, tag, fallback) != 0;
}

int xmlReadIntAttribute(const QDomElement& element, const QString& name, int fallback)
{
    return toInt(element.attribute(name), fallback);
}

QVector<QDomElement> xmlChildElements(const QDomElement& parent)
{
    QVector<QDomElement> elements;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        elements << child;
    return elements;
}

QString xmlStorableText(const QString& text)
{
    QString storable;
    storable.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            storable += text.midRef(i++, 2);
        else if (isXmlCharacter(text[i].unicode()))
            storable += text[i];
    }
    return storable;
}

QDomDocument xmlCreateDocument(const QString& rootTag)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction("xml", "version = '1.0' encoding='UTF-8'"));
    document.appendChild(document.createElement(rootTag));
    return document;
}

bool xmlLoadData(QDomDocument& document, const QByteArray& content, const QString& rootTag)
{
    document.clear();
    QXmlStreamReader reader(content);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            readElement(reader, document, document, 1);
    }
    if (reader.hasError()) {
        libLog(LogError, QString("open xml file failed:%1").arg(reader.errorString()));
        return false;
    }

    const QString foundTag = document.documentElement().tagName();
    if (foundTag != rootTag) {
        libLog(LogError, QString("xml root name %1 not match %2").arg(foundTag, rootTag));
        return false;
    }
    return true;
}

bool xmlLoadFile(QDomDocument& document, const QString& path, const QString& rootTag)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        libLog(LogError, QString("open xml file failed:%1,%2").arg(path, file.errorString()));
        return false;
    }
    return xmlLoadData(document, file.readAll(), rootTag);
}
