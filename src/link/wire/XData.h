#pragma once

// The records in which a card's extra values travel: a key with a 16-bit number, or with a text.

#include <QMap>
#include <QVariant>

using XData = QMap<int, QVariant>;

/// Stores the values in \a records, up to the first one that is cut short. Other keys keep their values.
void parseXData(const QByteArray& records, XData& values);

/// The record that sets \a key; for the key of a number, \a value is read as a decimal one.
QByteArray buildXDataRecord(int key, const QString& value);
