#include "platform/spreadsheet/xlsreader/CompoundFile.h"

#include <QString>
#include <QVector>
#include <QtEndian>

namespace {

constexpr char Signature[] = "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1";
constexpr int HeaderSize = 512;
constexpr int HeaderFatSectors = 109;
constexpr int EntrySize = 128;
constexpr quint32 EndOfChain = 0xffff'fffe;
constexpr quint8 StreamEntry = 2;

// Offsets in the header.
constexpr int SectorShiftAt = 30;
constexpr int MiniSectorShiftAt = 32;
constexpr int FatSectorCountAt = 44;
constexpr int DirectoryStartAt = 48;
constexpr int MiniCutoffAt = 56;
constexpr int MiniFatStartAt = 60;
constexpr int FatListStartAt = 68;
constexpr int FatSectorsAt = 76;

// Offsets in a directory entry.
constexpr int NameBytesAt = 64;
constexpr int EntryTypeAt = 66;
constexpr int StartSectorAt = 116;
constexpr int StreamSizeAt = 120;

quint32 u32At(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

class CompoundFile
{
public:
    explicit CompoundFile(const QByteArray& file)
        : m_file(file)
    {
    }

    std::optional<QByteArray> workbook()
    {
        if (m_file.size() < HeaderSize || !m_file.startsWith(QByteArray(Signature, 8)))
            return std::nullopt;
        const int shift = qFromLittleEndian<quint16>(m_file.constData() + SectorShiftAt);
        m_miniShift = qFromLittleEndian<quint16>(m_file.constData() + MiniSectorShiftAt);
        if ((shift != 9 && shift != 12) || m_miniShift != 6)
            return std::nullopt;
        m_sectorSize = 1 << shift;
        if (!readFat())
            return std::nullopt;

        const std::optional<QByteArray> directory = chain(m_fat, u32At(m_file, DirectoryStartAt), -1);
        if (!directory || directory->size() < EntrySize)
            return std::nullopt;
        // The root entry's stream holds the sectors of the small streams.
        const auto miniStream =
            chain(m_fat, u32At(*directory, StartSectorAt), u32At(*directory, StreamSizeAt));
        for (int at = 0; at + EntrySize <= directory->size(); at += EntrySize) {
            const QByteArray entry = directory->mid(at, EntrySize);
            if (quint8(entry[EntryTypeAt]) != StreamEntry
                || nameOf(entry).compare("Workbook", Qt::CaseInsensitive))
                continue;
            const quint32 start = u32At(entry, StartSectorAt);
            const quint32 size = u32At(entry, StreamSizeAt);
            if (size >= u32At(m_file, MiniCutoffAt))
                return chain(m_fat, start, size);
            if (!miniStream)
                return std::nullopt;
            const std::optional<QByteArray> miniFat = chain(m_fat, u32At(m_file, MiniFatStartAt), -1);
            if (!miniFat)
                return std::nullopt;
            return chainIn(*miniStream, 0, 1 << m_miniShift, entriesOf(*miniFat), start, size);
        }
        return std::nullopt;
    }

private:
    static QString nameOf(const QByteArray& entry)
    {
        const int bytes = qBound(0, int(qFromLittleEndian<quint16>(entry.constData() + NameBytesAt)) - 2, 62);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.constData()), bytes / 2);
    }

    static QVector<quint32> entriesOf(const QByteArray& sectors)
    {
        QVector<quint32> entries(sectors.size() / 4);
        for (int i = 0; i < entries.size(); ++i)
            entries[i] = u32At(sectors, 4 * i);
        return entries;
    }

    /// The table of sector chains, from the sectors that the header lists and the chain of further lists.
    bool readFat()
    {
        const qint64 count = u32At(m_file, FatSectorCountAt);
        if (count > m_file.size() / m_sectorSize)
            return false;
        QVector<quint32> fatSectors;
        for (int i = 0; i < HeaderFatSectors && fatSectors.size() < count; ++i)
            fatSectors << u32At(m_file, FatSectorsAt + 4 * i);
        const int perList = m_sectorSize / 4 - 1;
        for (quint32 list = u32At(m_file, FatListStartAt); fatSectors.size() < count;) {
            const std::optional<QByteArray> sector = sectorAt(list);
            if (!sector)
                return false;
            for (int i = 0; i < perList && fatSectors.size() < count; ++i)
                fatSectors << u32At(*sector, 4 * i);
            list = u32At(*sector, 4 * perList);
        }
        QByteArray fat;
        for (const quint32 id : fatSectors) {
            const std::optional<QByteArray> sector = sectorAt(id);
            if (!sector)
                return false;
            fat += *sector;
        }
        m_fat = entriesOf(fat);
        return true;
    }

    std::optional<QByteArray> sectorAt(quint32 id) const
    {
        const qint64 at = (qint64(id) + 1) * m_sectorSize;
        if (at + m_sectorSize > m_file.size())
            return std::nullopt;
        return QByteArray(m_file.constData() + at, m_sectorSize);
    }

    /// The stream that starts at sector \a start, cut to \a size bytes; a size of -1 takes the whole chain.
    std::optional<QByteArray> chain(const QVector<quint32>& table, quint32 start, qint64 size) const
    {
        // The header takes the place of sector -1.
        return chainIn(m_file, m_sectorSize, m_sectorSize, table, start, size);
    }

    /// Follows a chain through \a table over the sectors that start at \a base in \a area. A chain that loops
    /// or ends early spoils the stream.
    static std::optional<QByteArray> chainIn(const QByteArray& area, qint64 base, int sectorSize,
                                             const QVector<quint32>& table, quint32 start, qint64 size)
    {
        QByteArray stream;
        int steps = 0;
        for (quint32 id = start; id != EndOfChain && (size < 0 || stream.size() < size);
             id = table[int(id)]) {
            const qint64 at = base + qint64(id) * sectorSize;
            if (id >= quint32(table.size()) || ++steps > table.size() || at + sectorSize > area.size())
                return std::nullopt;
            stream.append(area.constData() + at, sectorSize);
        }
        if (size < 0)
            return stream;
        if (stream.size() < size)
            return std::nullopt;
        return stream.left(int(size));
    }

    const QByteArray& m_file;
    int m_sectorSize = 512;
    int m_miniShift = 6;
    QVector<quint32> m_fat;
};

} // namespace

std::optional<QByteArray> workbookStream(const QByteArray& file)
{
    return CompoundFile(file).workbook();
}
