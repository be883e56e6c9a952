#pragma once

// The container of an old binary workbook: a small file system of sectors, whose "Workbook" stream holds the
// records. Every offset and chain in it comes from the file, so each is checked before it is followed.

#include <QByteArray>

#include <optional>

/// The workbook stream of the compound file \a file, or none when it has none or its sectors do not add up.
std::optional<QByteArray> workbookStream(const QByteArray& file);
