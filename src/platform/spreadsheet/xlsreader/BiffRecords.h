#pragma once

// The records of an old binary workbook's stream (BIFF8, the format of Excel 97 to 2003): each a type, a
// length and that many bytes. Every length and offset comes from the file, so each is checked before it is
// followed, and a field that lies past the end of its record reads as 0.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

enum BiffRecord : quint16 {
    Formula = 0x0006,
    EndOfStream = 0x000a,
    DateMode = 0x0022,
    Font = 0x0031,
    Continue = 0x003c,
    DefaultColumnWidth = 0x0055,
    ColumnInfo = 0x007d,
    BoundSheet = 0x0085,
    Palette = 0x0092,
    StandardWidth = 0x0099,
    MulRk = 0x00bd,
    MulBlank = 0x00be,
    RichString = 0x00d6,
    CellStyle = 0x00e0,
    MergedCells = 0x00e5,
    StringCell = 0x00fd,
    Blank = 0x0201,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    FormulaString = 0x0207,
    Row = 0x0208,
    DefaultRowHeight = 0x0225,
    Rk = 0x027e,
    Format = 0x041e,
    BeginOfStream = 0x0809,
};

struct BiffChunk
{
    quint16 type = 0;
    QByteArray data;
};

/// The records of a stream from one offset on; one that would run past the end ends them.
class BiffRecords
{
public:
    BiffRecords(const QByteArray& stream, qint64 at)
        : m_stream(stream)
        , m_at(at)
    {
    }

    std::optional<BiffChunk> next();
    std::optional<BiffChunk> peek() const { return BiffRecords(m_stream, m_at).next(); }

private:
    const QByteArray& m_stream;
    qint64 m_at;
};

quint8 u8At(const QByteArray& data, int at);
quint16 u16At(const QByteArray& data, int at);
quint32 u32At(const QByteArray& data, int at);

/// Characters of a string that are stored one byte each (the low bytes) or two.
QString charactersOf(const QByteArray& data, int at, int count, bool wide);

/// A string that starts with its length in two bytes (\a lengthBytes 2) or one, then a byte of flags; rich
/// text runs and phonetic parts are skipped.
QString unicodeStringOf(const QByteArray& data, int at, int lengthBytes = 2);

/// Hands \a global every record of the workbook's globals, then \a sheet every record of the first sheet's
/// own part, without those of the charts and other objects that bring parts of their own into it; \a sheet
/// gets the records that follow too, for those that continue in the next. False when \a stream is no BIFF8
/// workbook.
bool readFirstSheet(const QByteArray& stream, const std::function<void(const BiffChunk&)>& global,
                    const std::function<void(const BiffChunk&, BiffRecords& following)>& sheet);
