#pragma once

#include "model/Resources.h"
#include "props/catalog/DisplayNames.h"

#include <QString>
#include <QVector>

/// One picture of a resource list.
struct ResItem
{
    DisplayNames names;
    QString fileName; ///< the item's key; never leads out of the list's folder
    QString path;
    bool ready = false; ///< whether the file is present
    int size = 0;
    int enc = 0; ///< 1 when the file is stored scrambled
    int flag = 0;

    /// Empty when the picture is not offered in \a language.
    QString getName(const QString& language) const;
};

/// The list of the pictures of one kind from one source.
///
/// It has no lock. The shared lists of ResHelper belong to the user-interface thread; another thread makes a
/// list of its own, and has the shared one reloaded when it is done. Pointers to items last until the list
/// changes, so keep file names instead.
class ResTool
{
public:
    ResTool(ResType type, ResFrom from);

    /// Reads the list unless that has succeeded before; returns how many ready items it has read.
    int load();
    int reload();

    const QString& getFolder() const { return m_folder; }
    const QVector<ResItem>& getItems() const { return m_items; }
    const ResItem* find(const QString& fileName) const;
    /// Puts a picture that was just made at the head of the list, where the newest ones are.
    void prepend(const ResItem& item);
    /// Takes the item out of the list; its file stays.
    void remove(const QString& fileName);
    /// Records that the item's file has arrived.
    void setReady(const QString& fileName);

    int countReady() const;
    /// The items that are offered in \a language but have not been downloaded yet.
    int countNew(const QString& language) const;
    const ResItem* firstNew(const QString& language) const;

    /// Whether the list file has been fetched anew during this run.
    bool isRemoteChecked() const { return m_remoteChecked; }
    void setRemoteChecked() { m_remoteChecked = true; }

private:
    bool loadList();
    void loadFolder();

    ResType m_type;
    ResFrom m_from;
    QString m_folder;
    QVector<ResItem> m_items;
    bool m_loaded = false;
    bool m_remoteChecked = false;
};
