#pragma once

#include "model/Xml.h"
#include "screen/codec/FieldText.h"

#include <QDomElement>
#include <QStringList>

/// Moves values between a record and the children of an XML element, in either direction, so that one
/// function lays a section out for its reader and its writer. A field that is absent or malformed keeps its
/// value.
class XmlFields
{
public:
    enum Direction { Reading, Writing };

    XmlFields(const QDomElement& element, Direction direction)
        : m_element(element)
        , m_direction(direction)
    {
    }

    bool isReading() const { return m_direction == Reading; }
    /// The tags of the malformed fields.
    const QStringList& faults() const { return m_faults; }
    void addFault(const QString& tag) { m_faults.append(tag); }

    /// A \a base, where the field's type takes one, is that of its digits.
    template <typename Field, typename... Base>
    void field(const QString& tag, Field& value, Base... base)
    {
        if (!isReading()) {
            xmlAppendTextElement(m_element, tag, fieldText(value, base...));
            return;
        }
        const QDomElement child = m_element.firstChildElement(tag);
        if (!child.isNull() && !parseField(child.text(), value, base...))
            addFault(tag);
    }

    /// A child element with fields of its own, which \a layOut is to name.
    template <typename Layout>
    void group(const QString& tag, Layout layOut)
    {
        XmlFields inner(isReading() ? m_element.firstChildElement(tag) : xmlAppendElement(m_element, tag),
                        m_direction);
        layOut(inner);
        m_faults += inner.faults();
    }

private:
    QDomElement m_element;
    Direction m_direction;
    QStringList m_faults;
};
