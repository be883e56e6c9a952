#pragma once

// How values are spelled in every XML file of the program. Writers append a child element and return it;
// readers look at the first child element with the tag, and give the fallback when it is missing or
// malformed.

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

QDomElement xmlAppendElement(QDomElement& parent, const QString& tag);
QDomElement xmlAppendTextElement(QDomElement& parent, const QString& tag, const QString& value);
QDomElement xmlAppendIntElement(QDomElement& parent, const QString& tag, int value);
QDomElement xmlAppendUIntElement(QDomElement& parent, const QString& tag, uint value);
/// Writes six significant digits.
QDomElement xmlAppendDoubleElement(QDomElement& parent, const QString& tag, double value);

QString xmlReadText(const QDomElement& parent, const QString& tag, const QString& fallback = {});
int xmlReadInt(const QDomElement& parent, const QString& tag, int fallback = 0);
uint xmlReadUInt(const QDomElement& parent, const QString& tag, uint fallback = 0);
uint xmlReadHex(const QDomElement& parent, const QString& tag, uint fallback = 0);
double xmlReadDouble(const QDomElement& parent, const QString& tag, double fallback = 0);
/// Any number but 0 is true.
bool xmlReadBool(const QDomElement& parent, const QString& tag, bool fallback = false);
/// Reads an attribute of \a element itself.
int xmlReadIntAttribute(const QDomElement& element, const QString& name, int fallback = 0);

QVector<QDomElement> xmlChildElements(const QDomElement& parent);

/// \a text without the characters that XML cannot hold, which would make the whole file unreadable.
QString xmlStorableText(const QString& text);

/// A document with the program's XML declaration and an empty root; toByteArray() gives its UTF-8 form.
QDomDocument xmlCreateDocument(const QString& rootTag);

/// Parses \a content and checks the root's tag; logs why when it returns false. Unlike
/// QDomDocument::setContent it keeps a value that is all white space, and it refuses absurd nesting.
bool xmlLoadData(QDomDocument& document, const QByteArray& content, const QString& rootTag);
bool xmlLoadFile(QDomDocument& document, const QString& path, const QString& rootTag);
