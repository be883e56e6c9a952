#pragma once

#include "model/LedObjType.h"

#include <QString>

#include <memory>
#include <vector>

class ILedScreen;
class LedGroup;
class LedProgram;
class LedProject;
class LedScreen;
class LedWindow;
class LinkedFileSave;
class QDomElement;

/// A node of the project tree: project > group > screen > program > window > page. It owns its children.
///
/// Every object is in a process-wide registry that has no lock, so objects are made, cloned and destroyed on
/// the user-interface thread only. A clone shares nothing with its source and may be lent to another thread.
class ILedObj
{
public:
    static constexpr int MaxNameLength = 16;

    virtual ~ILedObj();
    ILedObj& operator=(const ILedObj&) = delete;

    /// Null for an id without a class, and for the internal virtual page.
    static std::unique_ptr<ILedObj> createObject(LedObjType type);
    static bool canContain(LedObjType parentType, LedObjType childType);
    static ILedObj* findById(const QString& id);

    virtual LedObjType getType() const = 0;
    QString getTypeName() const;
    bool isContainer() const { return !isPageType(getType()); }

    /// A deep copy with new identifiers throughout; its root has no parent.
    virtual std::unique_ptr<ILedObj> clone() const = 0;

    /// Unique in this process, and never stored in files.
    const QString& getId() const { return m_id; }
    const QString& getName() const { return m_name; }
    /// Ignores an empty name and cuts a long one.
    void setName(const QString& name);
    const QString& getSummary() const { return m_summary; }
    void setSummary(const QString& summary);
    /// The name, with the summary in parentheses when there is one.
    QString getDisplayName() const;

    /// The check mark in the tree: only selected objects are sent.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    bool isFrontend() const { return m_frontend; }
    void setFrontend(bool frontend) { m_frontend = frontend; }
    /// Whether the last prepare pass was for the card and gave this object something to send.
    bool isSendable() const { return m_sendable; }
    void setSendable(bool sendable) { m_sendable = sendable; }
    int sendableChildCount() const;
    /// "(a,b)" when two or more children are sendable, else empty.
    QString childNamesText() const;

    ILedObj* getParent() const { return m_parent; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Null when \a index is out of range.
    ILedObj* child(int index) const;
    int indexOf(const ILedObj* child) const;
    /// A snapshot of the children that are of class \a T, so the tree may change while it is walked.
    template <typename T = ILedObj>
    std::vector<T*> children() const;

    /// Returns the child, or destroys it and returns null when the nesting rule refuses it. An \a index
    /// that is out of range appends.
    template <typename T>
    T* insertChild(int index, std::unique_ptr<T> child);
    template <typename T>
    T* appendChild(std::unique_ptr<T> child);
    /// Moves this object from its parent to the end of \a parent; a refused move changes nothing.
    bool setParent(ILedObj& parent);
    /// Hands \a child over to the caller; null when it is not a child.
    std::unique_ptr<ILedObj> removeChild(const ILedObj* child);
    void deleteChild(const ILedObj* child);
    void deleteChildren();
    void moveChildUp(const ILedObj* child);
    void moveChildDown(const ILedObj* child);
    void swapChildren(const ILedObj* first, const ILedObj* second);

    // The object itself or its ancestor of that kind; null when there is none.
    LedWindow* getWindow() const;
    LedProgram* getProgram() const;
    LedScreen* getScreen() const;
    /// The screen as the layers below LedScreen see it.
    ILedScreen* getScreenInfo() const;
    LedGroup* getGroup() const;
    LedProject* getProject() const;

    /// Renders the subtree and returns whether anything has frames. With \a all it is for display: every
    /// object is prepared and none becomes sendable. Without, it is for the card: only selected objects are
    /// prepared, and marked sendable. With \a keep only content that changes by itself is refreshed.
    virtual bool prepare(bool all, bool keep);
    /// Travels up to the project. Setters never call it: whoever edits does.
    virtual void setModified();
    /// The length in the card data; 0 when not sendable.
    virtual qint64 getDataSize() const;

    /// Writes the object's fields and its subtree into its own \a element.
    void saveToXml(QDomElement& element) const;
    /// Reads the fields from \a element and appends the children found in it.
    void loadFromXml(const QDomElement& element);
    /// Writes the object's own fields into its \a element.
    virtual void saveProperties(QDomElement& element) const = 0;
    /// Is offered each child element that is not an object; returns whether it knew the tag.
    virtual bool loadProperty(const QDomElement& property) = 0;
    /// Writes what the subtree keeps outside the project file, just before that file is written. A failure
    /// fails the save.
    virtual bool saveLinkedFiles(LinkedFileSave& save);

protected:
    ILedObj();
    ILedObj(const ILedObj& other);

    /// For classes that keep fields in attributes of their own element.
    virtual void loadAttributes(const QDomElement& element);

private:
    bool adopt(int index, std::unique_ptr<ILedObj> child);
    ILedObj* ancestor(LedObjType type) const;

    ILedObj* m_parent = nullptr;
    bool m_selected = true;
    bool m_frontend = true;
    bool m_sendable = false;
    QString m_id;
    QString m_name;
    QString m_summary;
    std::vector<std::unique_ptr<ILedObj>> m_children;
};

/// ILedObj::clone for callers that know the class.
template <typename T>
std::unique_ptr<T> cloneOf(const T& object)
{
    return std::unique_ptr<T>(static_cast<T*>(object.clone().release()));
}

template <typename T>
std::vector<T*> ILedObj::children() const
{
    std::vector<T*> found;
    found.reserve(m_children.size());
    for (const auto& child : m_children) {
        if (auto* typed = dynamic_cast<T*>(child.get()))
            found.push_back(typed);
    }
    return found;
}

template <typename T>
T* ILedObj::insertChild(int index, std::unique_ptr<T> child)
{
    T* inserted = child.get();
    return adopt(index, std::move(child)) ? inserted : nullptr;
}

template <typename T>
T* ILedObj::appendChild(std::unique_ptr<T> child)
{
    return insertChild(childCount(), std::move(child));
}
