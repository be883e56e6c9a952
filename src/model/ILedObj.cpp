#include "model/ILedObj.h"

#include "model/ILedScreen.h"
#include "model/LedGroup.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"

#include <QHash>
#include <QStringList>
#include <QUuid>

#include <algorithm>

namespace {

struct TypeName
{
    LedObjType type;
    const char* name;
};

constexpr TypeName TypeNames[] = {
    {LedObjType::Text, "text"},       {LedObjType::Image, "image"},     {LedObjType::Animate, "animate"},
    {LedObjType::Table, "table"},     {LedObjType::Video, "video"},     {LedObjType::Clock, "clock"},
    {LedObjType::Date, "date"},       {LedObjType::Temper, "temper"},   {LedObjType::Count, "count"},
    {LedObjType::Weather, "weather"}, {LedObjType::Virtual, "vritual"}, {LedObjType::Stopwatch, "stopwatch"},
    {LedObjType::Counter, "counter"}, {LedObjType::RamCustom, "ram"},   {LedObjType::Album, "album"},
    {LedObjType::Window, "window"},   {LedObjType::Program, "program"}, {LedObjType::Screen, "screen"},
    {LedObjType::Group, "group"},     {LedObjType::Project, "project"},
};

QHash<QString, ILedObj*>& registry()
{
    static QHash<QString, ILedObj*> objects;
    return objects;
}

/// Half a surrogate pair is no character, and could not be saved.
QString cutToNameLength(const QString& text)
{
    QString cut = text.left(ILedObj::MaxNameLength);
    if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
        cut.chop(1);
    return cut;
}

} // namespace

ILedObj::ILedObj()
    : m_id(QUuid::createUuid().toString())
{
    registry().insert(m_id, this);
}

ILedObj::ILedObj(const ILedObj& other)
    : ILedObj()
{
    m_selected = other.m_selected;
    m_frontend = other.m_frontend;
    m_name = other.m_name;
    m_summary = other.m_summary;
    m_children.reserve(other.m_children.size());
    for (const auto& child : other.m_children)
        m_children.emplace_back(child->clone())->m_parent = this;
}

ILedObj::~ILedObj()
{
    registry().remove(m_id);
    deleteChildren();
}

bool ILedObj::canContain(LedObjType parentType, LedObjType childType)
{
    switch (parentType) {
    case LedObjType::Project:
        return childType == LedObjType::Group;
    case LedObjType::Group:
        return childType == LedObjType::Screen;
    case LedObjType::Screen:
        return childType == LedObjType::Program;
    case LedObjType::Program:
        return childType == LedObjType::Window;
    case LedObjType::Window:
        return isPageType(childType);
    default:
        return false;
    }
}

ILedObj* ILedObj::findById(const QString& id)
{
    return registry().value(id);
}

QString ILedObj::getTypeName() const
{
    for (const TypeName& entry : TypeNames) {
        if (entry.type == getType())
            return entry.name;
    }
    return {};
}

void ILedObj::setName(const QString& name)
{
    if (!name.isEmpty())
        m_name = cutToNameLength(name);
}

void ILedObj::setSummary(const QString& summary)
{
    m_summary = summary.size() < MaxNameLength ? summary : cutToNameLength(summary) + "...";
}

QString ILedObj::getDisplayName() const
{
    return m_summary.isEmpty() ? m_name : m_name + '(' + m_summary + ')';
}

int ILedObj::sendableChildCount() const
{
    if (!m_sendable)
        return 0;
    return static_cast<int>(std::count_if(m_children.begin(), m_children.end(),
                                          [](const auto& child) { return child->m_sendable; }));
}

QString ILedObj::childNamesText() const
{
    if (sendableChildCount() < 2)
        return {};

    QStringList names;
    for (const auto& child : m_children) {
        if (child->m_sendable)
            names << child->m_name;
    }
    return '(' + names.join(',') + ')';
}

ILedObj* ILedObj::child(int index) const
{
    return index >= 0 && index < childCount() ? m_children[index].get() : nullptr;
}

int ILedObj::indexOf(const ILedObj* child) const
{
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [child](const auto& candidate) { return candidate.get() == child; });
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

bool ILedObj::adopt(int index, std::unique_ptr<ILedObj> child)
{
    if (!child || !canContain(getType(), child->getType()))
        return false;

    child->m_parent = this;
    const bool inRange = index >= 0 && index < childCount();
    m_children.insert(inRange ? m_children.begin() + index : m_children.end(), std::move(child));
    return true;
}

bool ILedObj::setParent(ILedObj& parent)
{
    // An object without a parent belongs to someone else, who would have to hand it over.
    if (!m_parent || m_parent == &parent || !canContain(parent.getType(), getType()))
        return false;
    return parent.appendChild(m_parent->removeChild(this));
}

std::unique_ptr<ILedObj> ILedObj::removeChild(const ILedObj* child)
{
    const int index = indexOf(child);
    if (index < 0)
        return nullptr;

    std::unique_ptr<ILedObj> removed = std::move(m_children[index]);
    m_children.erase(m_children.begin() + index);
    removed->m_parent = nullptr;
    return removed;
}

void ILedObj::deleteChild(const ILedObj* child)
{
    removeChild(child);
}

void ILedObj::deleteChildren()
{
    // This object may be half destroyed already, so the children must not find it.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
    m_children.clear();
}

void ILedObj::moveChildUp(const ILedObj* moved)
{
    swapChildren(moved, child(indexOf(moved) - 1));
}

void ILedObj::moveChildDown(const ILedObj* moved)
{
    swapChildren(moved, child(indexOf(moved) + 1));
}

void ILedObj::swapChildren(const ILedObj* first, const ILedObj* second)
{
    const int firstIndex = indexOf(first);
    const int secondIndex = indexOf(second);
    if (firstIndex >= 0 && secondIndex >= 0)
        std::swap(m_children[firstIndex], m_children[secondIndex]);
}

ILedObj* ILedObj::ancestor(LedObjType type) const
{
    auto* object = const_cast<ILedObj*>(this);
    while (object && object->getType() != type)
        object = object->m_parent;
    return object;
}

LedWindow* ILedObj::getWindow() const
{
    return dynamic_cast<LedWindow*>(ancestor(LedObjType::Window));
}

LedProgram* ILedObj::getProgram() const
{
    return dynamic_cast<LedProgram*>(ancestor(LedObjType::Program));
}

ILedScreen* ILedObj::getScreenInfo() const
{
    return dynamic_cast<ILedScreen*>(ancestor(LedObjType::Screen));
}

LedGroup* ILedObj::getGroup() const
{
    return dynamic_cast<LedGroup*>(ancestor(LedObjType::Group));
}

LedProject* ILedObj::getProject() const
{
    return dynamic_cast<LedProject*>(ancestor(LedObjType::Project));
}

bool ILedObj::prepare(bool all, bool keep)
{
    bool anyPrepared = false;
    for (ILedObj* child : children()) {
        if (all || child->m_selected)
            anyPrepared |= child->prepare(all, keep);
        else
            child->m_sendable = false; // it may have been selected for an earlier send
    }
    m_sendable = anyPrepared && !all;
    return anyPrepared;
}

void ILedObj::setModified()
{
    if (m_parent)
        m_parent->setModified();
}

qint64 ILedObj::getDataSize() const
{
    if (!m_sendable)
        return 0;

    qint64 size = 0;
    for (const auto& child : m_children) {
        if (child->m_sendable)
            size += child->getDataSize();
    }
    return size;
}

bool ILedObj::saveLinkedFiles(LinkedFileSave& save)
{
    // One failure must not keep the other files from being saved.
    bool saved = true;
    for (const auto& child : m_children)
        saved &= child->saveLinkedFiles(save);
    return saved;
}
