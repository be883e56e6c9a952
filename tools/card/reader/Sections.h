#pragma once

// The pieces that the data stream and the folder tree have in common, and the pixel formats.

#include "card/reader/CardContent.h"
#include "card/reader/Cursor.h"

namespace cardreader {

constexpr quint32 ItemTableMark = 0x5A007865;
constexpr int ItemTableHeadSize = 16;
constexpr int ItemRecordSize = 16;

int checkOf(const QByteArray& bytes);

/// \a channels has a letter for each plane.
QImage readBitPlanes(Cursor& cursor, QSize size, const QByteArray& channels);
QImage readGrayPlanes(Cursor& cursor, QSize size, int channelCount, int levelBits);

QVector<FontSet> readFontLibrary(Cursor& cursor);

constexpr int StrokeRecordSize = 20;
Stroke readStroke(Cursor& cursor);

} // namespace cardreader
