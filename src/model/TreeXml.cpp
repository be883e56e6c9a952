// The part of the project file that all objects share: one element an object, nested as the tree is.

#include "model/ILedObj.h"
#include "model/LedWindow.h"
#include "model/Xml.h"

namespace {

const QLatin1String PageTag("page");

/// The tag tells only that the element is an object; its "type" tells the class.
bool isObjectTag(const QString& tag)
{
    return tag == PageTag || tag == "window" || tag == "program" || tag == "screen" || tag == "group";
}

} // namespace

void ILedObj::saveToXml(QDomElement& element) const
{
    saveProperties(element);
    for (const auto& child : m_children) {
        // These exist only during a send, which stores the project on the card.
        if (child->getType() == LedObjType::Window && child->getWindow()->isLayerWindow())
            continue;
        QDomElement childElement =
            xmlAppendElement(element, child->isContainer() ? child->getTypeName() : PageTag);
        childElement.setAttribute("type", static_cast<int>(child->getType()));
        childElement.setAttribute("name", xmlStorableText(child->m_name));
        childElement.setAttribute("select", child->m_selected ? 1 : 0);
        child->saveToXml(childElement);
    }
}

void ILedObj::loadFromXml(const QDomElement& element)
{
    m_selected = element.attribute("select", "1").toInt() != 0;
    setName(element.attribute("name"));
    loadAttributes(element);

    for (const QDomElement& childElement : xmlChildElements(element)) {
        if (!isObjectTag(childElement.tagName())) {
            loadProperty(childElement);
            continue;
        }
        const auto type = static_cast<LedObjType>(xmlReadIntAttribute(childElement, "type"));
        if (!canContain(getType(), type))
            continue;
        if (ILedObj* child = appendChild(createObject(type)))
            child->loadFromXml(childElement);
    }
}

void ILedObj::loadAttributes(const QDomElement&) { }
