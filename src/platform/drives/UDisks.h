#pragma once

#include <QStringList>

class QDBusConnection;

/// Has the system's disk service unmount the \a volumes of one disk ("sdb1") and eject the disk. True when
/// none of them is mounted any more, whether or not the hardware has anything to eject.
bool ejectThroughUDisks(const QDBusConnection& bus, const QStringList& volumes);
