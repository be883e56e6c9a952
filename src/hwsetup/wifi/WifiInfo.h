#pragma once

// The Wi-Fi access points that were set on cards, remembered per card so that the user can look a
// forgotten password up again.

#include "platform/AtomicFile.h"

#include <QMap>
#include <QString>
#include <QStringList>

/// One remembered access point of a card.
struct WifiInfo
{
    /// The card id, which is also the key of the record.
    QString id;
    QString name;
    QString pwd;
    /// When it was remembered: seconds since 1970 on the wall clock.
    qint64 time = 0;
};

/// The remembered access points by card id, and their file "info.dat": scrambled XML that only its owner
/// may read.
class WifiInfoList
{
public:
    /// Beyond this many records the oldest one makes room for a new card.
    static constexpr int MaxRecords = 20;

    /// "info.dat" in the configuration folder.
    static QString defaultPath();

    /// Replaces the records by those of the file. A missing file leaves the list empty; false, with a log
    /// line, when the file is there but holds no document.
    bool load(const QString& path);
    WriteResult save(const QString& path) const;

    const QMap<QString, WifiInfo>& records() const { return m_records; }
    void clear() { m_records.clear(); }

    /// The keys as the list shows them, newer ones mostly first: walking the keys in order, a record newer
    /// than the one walked before goes to the front, any other to the back.
    QStringList orderedKeys() const;

    /// Drops the record that orderedKeys() lists last, which that order takes for the oldest.
    void removeOldest();

    /// Stores the card's access point, making room first when the card is new and the list full. With
    /// \a keepUnchanged a record that already holds the name and password keeps its time.
    void remember(const QString& cardId, const QString& name, const QString& pwd, qint64 time,
                  bool keepUnchanged);

private:
    QMap<QString, WifiInfo> m_records;
};
