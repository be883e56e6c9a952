#pragma once

// The table through which a card hands back what it keeps beside its programs.

#include <QByteArray>
#include <QtEndian>

#include <array>

struct ItemTableHead
{
    quint32_le mark;
    quint16_le itemCount;
    quint16_le check; ///< of all that follows it
    std::array<quint8, 8> unused;
};

struct ItemRecord
{
    quint16_le type;
    quint16_le check;
    quint32_le length;
    quint32_le offset; ///< in the data stream
    std::array<quint8, 4> unused;
};

/// A table that is to stand at \a offset, with \a project as its one item right behind it.
QByteArray buildItemTable(const QByteArray& project, int offset);
