#include "card/reader/Sections.h"

namespace cardreader {
namespace {

enum CardClass { Older = 1, Rjv = 2, Rz = 3 };

constexpr int NoRecord = 0xFFFF;
constexpr int RecordSize = 64;
constexpr int ImageEntrySize = 8;

bool isDrawnByCard(int pageType)
{
    return (pageType >= 10 && pageType <= 13) || (pageType >= 50 && pageType <= 53);
}

class StreamReader
{
public:
    explicit StreamReader(const QByteArray& data)
        : m_in(data)
    {
    }

    Result<Content> read();

private:
    QVector<quint32> readOffsets(int count);
    void seekOnward(quint32 offset);
    Program readProgram();
    Window readWindow();
    Page readPage(QSize size, qint64 firstBlock, bool last);
    QImage readPixels(QSize size);
    QImage readPicture();
    QSize readSize();
    void readGlyphs(qint64 glyphData, qint64 imageTable, qint64 end);
    void readItems(qint64 offset);

    Cursor m_in;
    Content m_content;
    int m_class = 0;
    int m_levelBits = 0;
    bool m_grayFrames = false;
    QByteArray m_planeChannels;
    QByteArray m_records;
};

Result<Content> StreamReader::read()
{
    m_in.require(m_in.bytes(4) == "LMTR" && m_in.u8() == 1, "not card data of format 1");
    m_class = m_in.u8();
    m_content.colorType = m_in.u8();
    m_levelBits = m_in.u8();
    m_content.size = readSize();
    m_content.channelOrder = m_in.bytes(3);
    m_content.temperKind = m_in.u8();
    const int programCount = m_in.u16();
    m_grayFrames = m_in.u8() != 0;
    m_in.seek(20);
    m_content.frameMemory = m_in.u32();
    m_content.indexSize = m_in.u32();
    const qint64 glyphData = m_in.u32();
    const qint64 imageTable = m_in.u32();
    const qint64 records = m_in.u32();
    const qint64 fontLibrary = m_in.u32();
    const qint64 itemTable = m_in.u32();
    m_in.require(m_in.u32() <= m_in.size(), "stream cut short");

    for (const char letter : qAsConst(m_content.channelOrder)) {
        if (QByteArray("RGB").left(m_content.colorType).contains(letter))
            m_planeChannels.append(letter);
    }
    m_in.require(m_class >= Older && m_class <= Rz, "unknown card class");
    m_in.require(m_content.colorType >= 1 && m_planeChannels.size() == m_content.colorType,
                 "bad colour type");
    m_in.require(m_levelBits >= 1 && m_levelBits <= 8, "bad grey scale");

    m_in.seek(records);
    m_records = m_in.bytes(fontLibrary - records);
    m_content.fonts = readFontLibrary(m_in);
    readGlyphs(glyphData, imageTable, records);
    readItems(itemTable);

    m_in.seek(64);
    for (const quint32 offset : readOffsets(programCount)) {
        seekOnward(offset);
        m_content.programs.append(readProgram());
    }
    if (!m_in.ok())
        return {std::nullopt, m_in.error()};
    return {m_content, {}};
}

QVector<quint32> StreamReader::readOffsets(int count)
{
    QVector<quint32> offsets;
    while (offsets.size() < count && m_in.ok())
        offsets.append(m_in.u32());
    return offsets;
}

// Sections never overlap, so a small stream cannot unfold into a huge one.
void StreamReader::seekOnward(quint32 offset)
{
    m_in.require(offset >= m_in.position(), "offset leads backwards");
    m_in.seek(offset);
}

Program StreamReader::readProgram()
{
    Program program;
    program.playTime = m_in.u16();
    program.playType = m_in.u8();
    program.week = m_in.u8();
    program.startDate = m_in.u32();
    program.endDate = m_in.u32();
    program.startTime = m_in.u32();
    program.endTime = m_in.u32();

    ProgramBorder border;
    border.width = m_in.u8();
    border.flat = m_in.u8() != 0;
    border.action = m_in.u8();
    border.speed = m_in.u8();
    border.step = m_in.u8();
    m_in.skip(1);
    const int windowCount = m_in.u16();
    const quint32 borderPictures = m_in.u32();
    const QVector<quint32> windows = readOffsets(windowCount);

    if (borderPictures != 0) {
        seekOnward(borderPictures);
        border.tile = readPicture();
        border.corner = readPicture();
        program.border = border;
    }
    for (const quint32 offset : windows) {
        seekOnward(offset);
        program.windows.append(readWindow());
    }
    return program;
}

Window StreamReader::readWindow()
{
    Window window;
    const int left = m_in.u16();
    const int top = m_in.u16();
    window.rect = QRect(QPoint(left, top), readSize());
    window.pageSize = readSize();
    window.layerRole = m_in.u8();
    m_in.require(QRect({}, m_content.size).contains(window.rect), "window outside the screen");

    const int borderFlags = m_in.u8();
    WindowBorder border;
    border.action = m_in.u8();
    border.speed = m_in.u8();
    border.pattern = m_in.u32();
    const int red = m_in.u8();
    const int green = m_in.u8();
    const int blue = m_in.u8();
    border.color = borderFlags & 2 ? 0 : qRgb(red, green, blue);
    if (borderFlags & 1)
        window.border = border;
    m_in.skip(1);

    const int pageCount = m_in.u16();
    m_in.require(pageCount <= 200, "too many pages");
    m_in.skip(2);
    const qint64 length = m_in.u32();
    Cursor recordIndexes(m_in.bytes(pageCount * 2));

    const qint64 firstBlock = m_in.position();
    for (int i = 0; i < pageCount && m_in.ok(); ++i) {
        Page page = readPage(window.pageSize, firstBlock, i == pageCount - 1);
        if (const int index = recordIndexes.u16(); index != NoRecord) {
            page.record = m_records.mid(index * RecordSize, RecordSize);
            m_in.require(page.record.size() == RecordSize, "no such page record");
        }
        window.pages.append(page);
    }
    m_in.require(m_in.position() - firstBlock == length, "page blocks of the wrong length");
    return window;
}

Page StreamReader::readPage(QSize size, qint64 firstBlock, bool last)
{
    Page page;
    page.header = m_in.bytes(20);
    if (m_class != Older)
        page.attributes = m_in.bytes(24);
    if (m_class == Rz)
        page.stroke = readStroke(m_in);

    Cursor header(page.header);
    const quint32 link = header.u32();
    page.stay = header.u16();
    const int frameCount = header.u8();
    page.type = header.u8();
    if (!isDrawnByCard(page.type)) {
        page.action = header.u8();
        page.exitType = header.u8();
        page.speed = header.u8();
        page.step = header.u8();
        page.width = header.u16();
    }
    if (m_class == Rz) {
        page.overlapType = int(link >> 8 & 0xFF);
        page.layerRole = int(link >> 16 & 0xFF);
    }

    for (bool more = true; more && m_in.ok();) {
        const int delay = m_in.u16();
        more = m_in.u16() != 0;
        page.frames.append({readPixels(size), delay});
    }
    m_in.require(frameCount == qMin(page.frames.size(), 255), "wrong number of frames");
    if (m_class == Older)
        m_in.require(link == (last ? 0 : m_in.position() - firstBlock), "wrong link to the next page");
    else
        m_in.require((link & 0xFF) == (last ? 0U : 1U), "wrong mark of the last page");
    return page;
}

QImage StreamReader::readPixels(QSize size)
{
    m_in.require(!size.isEmpty(), "empty picture");
    return m_grayFrames ? readGrayPlanes(m_in, size, m_content.colorType, m_levelBits)
                        : readBitPlanes(m_in, size, m_planeChannels);
}

QImage StreamReader::readPicture()
{
    return readPixels(readSize());
}

QSize StreamReader::readSize()
{
    const int width = m_in.u16();
    return {width, m_in.u16()};
}

void StreamReader::readGlyphs(qint64 glyphData, qint64 imageTable, qint64 end)
{
    qint64 glyphEnd = glyphData;
    for (qint64 entry = imageTable; entry < end && m_in.ok(); entry += ImageEntrySize) {
        m_in.seek(entry);
        const qint64 start = glyphData + m_in.u32();
        const QSize size = readSize();
        // Strict, so that a glyph read with the wrong size shows.
        m_in.require(start == glyphEnd, "glyphs do not follow each other");
        m_in.seek(start);
        m_content.glyphs.append(readGrayPlanes(m_in, size, m_content.colorType, m_levelBits));
        glyphEnd = m_in.position();
    }
    m_in.require(glyphEnd == imageTable, "glyph data of the wrong length");
}

void StreamReader::readItems(qint64 offset)
{
    m_in.seek(offset);
    m_in.require(m_in.u32() == ItemTableMark, "no item table");
    const int count = m_in.u16();
    const int check = m_in.u16();
    m_in.seek(offset);
    m_content.itemTable = m_in.bytes(ItemTableHeadSize + count * ItemRecordSize);
    m_in.require(checkOf(m_content.itemTable.mid(8)) == check, "wrong check of the item table");

    Cursor table(m_content.itemTable);
    for (int i = 0; i < count && m_in.ok(); ++i) {
        table.seek(ItemTableHeadSize + i * ItemRecordSize + 2);
        const int itemCheck = table.u16();
        const quint32 length = table.u32();
        seekOnward(table.u32());
        m_content.items.append(m_in.bytes(length));
        m_in.require(checkOf(m_content.items.last()) == itemCheck, "wrong check of an item");
    }
}

} // namespace

Result<Content> readCardData(const QByteArray& data)
{
    return StreamReader(data).read();
}

} // namespace cardreader
