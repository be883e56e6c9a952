#include "screen/compiler/CardDataCompiler.h"

#include "model/BorderPatterns.h"
#include "model/Colors.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "screen/LedScreen.h"
#include "screen/compiler/FontLibrary.h"
#include "screen/compiler/ItemTable.h"
#include "screen/compiler/SendPlan.h"

#include <QtEndian>

namespace {

constexpr int FormatVersion = 1;
constexpr int ScreenHeaderSize = 64;
constexpr int OffsetSize = 4;
constexpr int RecordSize = 64;
constexpr quint16 NoRecord = 0xFFFF;
constexpr int RecordIndexSize = 2;
constexpr qint64 MaxStreamSize = 0x7000'0000;

/// The fields of the screen header that are known only once their section is written.
enum HeaderField {
    GlyphDataOffset = 28,
    ImageTableOffset = 32,
    RecordsOffset = 36,
    FontLibraryOffset = 40,
    ItemTableOffset = 44,
    StreamLength = 48,
};

enum BorderFlag { BorderOn = 1, BorderRandomColor = 2 };

quint32 limited(int value, int highest)
{
    return quint32(qBound(0, value, highest));
}

void writeWindowBorder(const WndBorderParam& border, const QString& channelOrder, ByteList& out)
{
    const bool randomColor = border.color == WndBorderParam::RandomColor;
    out.appendU8((border.enabled ? BorderOn : 0) | (randomColor ? BorderRandomColor : 0));
    out.appendU8(limited(border.action, 0xFF));
    out.appendU8(limited(border.speed, 0xFF));
    out.appendU32(BorderPatterns[limited(border.type, int(BorderPatterns.size()) - 1)]);
    out.appendU8(qRed(border.color));
    out.appendU8(qGreen(border.color));
    out.appendU8(qBlue(border.color));
    out.appendU8(colorMaskForSequence(channelOrder, border.color));
}

} // namespace

CardDataCompiler::CardDataCompiler(const LedScreen& screen)
    : m_screen(screen)
    , m_encoder(screen)
{
}

CardDataCompiler::Result CardDataCompiler::compile(const std::optional<HostMark>& mark,
                                                   const Progress& progress)
{
    const QByteArray project = buildProjectItem(m_screen, mark);
    const qint64 expectedSize = m_screen.getDataSize() + project.size();
    if (expectedSize > MaxStreamSize)
        return Result::TooLarge;
    m_out = ByteList(int(expectedSize + expectedSize / 16));

    const std::vector<LedProgram*> programs = sendablePrograms(m_screen);
    const int count = int(programs.size());
    writeScreenHeader(count);
    const int table = reserveOffsets(count);
    for (int i = 0; i < count; ++i) {
        pointHere(table + i * OffsetSize);
        writeProgram(*programs[i]);
        if (progress && !progress((i + 1) * 100 / count))
            return Result::Cancelled;
    }

    writeSection(GlyphDataOffset, m_glyphs.bytes());
    writeSection(ImageTableOffset, m_imageTable.bytes());
    writeSection(RecordsOffset, m_records.bytes());
    // Only now: the pages ask for their font numbers as they write their headers.
    writeSection(FontLibraryOffset, buildFontLibrary(m_screen));
    writeItemTable(project);
    pointHere(StreamLength);

    // Page records name their glyphs by 16-bit index.
    const bool tooManyGlyphs = m_imageTable.size() / 8 > 0xFFFF;
    const bool tooLarge = m_out.hasOverflowed() || m_glyphs.hasOverflowed() || tooManyGlyphs;
    return tooLarge ? Result::TooLarge : Result::Compiled;
}

void CardDataCompiler::writeScreenHeader(int programCount)
{
    m_out.append("LMTR");
    m_out.appendU8(FormatVersion);
    m_out.appendU8(quint8(m_screen.getCardType().getCardClass()));
    m_out.appendU8(m_screen.getColorType());
    m_out.appendU8(m_screen.getGrayScale());
    m_out.appendU16(m_screen.getWidth());
    m_out.appendU16(m_screen.getHeight());
    m_out.append(m_screen.getRgbSequenceText().toLatin1());
    m_out.appendU8(m_screen.getTemperKind());
    m_out.appendU16(programCount);
    m_out.appendU16(m_encoder.writesGrayPlanes());
    m_out.appendU32(m_screen.getSingleProgMaxSize());
    m_out.appendU32(m_screen.getOffsetAreaSize());
    m_out.appendFill(0, ScreenHeaderSize - m_out.size());
}

void CardDataCompiler::writeProgram(const LedProgram& program)
{
    const std::vector<WindowPlan> windows = planWindows(program);
    const int count = int(windows.size());
    const bool hasBorder = program.isBorderEnabled() && !program.getBorderTile().isNull();

    program.writeCardRecord(m_out);
    m_out.appendU8(hasBorder ? program.getBorderWidth() : 0);
    m_out.appendU8(program.getBorderFlat());
    m_out.appendU8(limited(program.getBorderAction(), 0xFF));
    m_out.appendU8(limited(program.getBorderSpeed(), 0xFF));
    m_out.appendU8(limited(program.getBorderStep(), 0xFF));
    m_out.appendU8(0);
    m_out.appendU16(count);
    const int borderPictures = reserveOffsets(1);
    const int table = reserveOffsets(count);

    if (hasBorder) {
        pointHere(borderPictures);
        writePicture(program.getBorderTile());
        writePicture(program.getBorderCorner());
    }
    for (int i = 0; i < count; ++i) {
        pointHere(table + i * OffsetSize);
        writeWindow(windows[i]);
    }
}

void CardDataCompiler::writeWindow(const WindowPlan& plan)
{
    const LedWindow& window = *plan.window;
    for (const int value : {window.getX(), window.getY(), window.getWidth(), window.getHeight(),
                            window.getInnerWidth(), window.getInnerHeight()})
        m_out.appendU16(value);
    m_out.appendU8(quint8(window.getLayerRole()));
    writeWindowBorder(window.getBorder(), m_screen.getRgbSequenceText(), m_out);
    const int pageCount = int(plan.pages.size());
    m_out.appendU16(quint32(pageCount));
    m_out.appendU16(0);
    const int blocksSizeField = m_out.size();
    m_out.appendU32(0);
    const int recordIndexes = m_out.size();
    m_out.appendFill(0, pageCount * RecordIndexSize);

    // The pages are written in place, the largest part of the data; the links between them count from
    // the window's first one.
    const int blocks = m_out.size();
    for (int i = 0; i < pageCount; ++i) {
        const LedPage& page = *plan.pages[i];
        const int index = m_records.size() / RecordSize;
        page.writeExtraData(m_glyphs, m_imageTable, m_records);
        const int record = m_records.size() / RecordSize > index ? index : NoRecord;
        writePage(page, i + 1 == pageCount, blocks);
        if (m_out.hasOverflowed())
            return;
        qToLittleEndian<quint16>(quint16(record), m_out.data() + recordIndexes + i * RecordIndexSize);
    }
    qToLittleEndian<quint32>(quint32(m_out.size() - blocks), m_out.data() + blocksSizeField);
}

void CardDataCompiler::writePage(const LedPage& page, bool last, int base)
{
    page.writePageHeader(m_out, last, base);
    const QRect area({}, page.getSize());
    const int count = page.getFrameCount();
    for (int i = 0; i < count; ++i) {
        m_out.appendU16(limited(page.getFrameDelay(i), LedPage::HoldForever));
        m_out.appendU16(i + 1 < count);
        const QImage frame = page.getPlayFrame(i);
        m_encoder.append(frame.rect() == area ? frame : frame.copy(area), m_out);
    }
}

void CardDataCompiler::writePicture(const QImage& picture)
{
    m_out.appendU16(picture.width());
    m_out.appendU16(picture.height());
    m_encoder.append(picture, m_out);
}

void CardDataCompiler::writeSection(int offsetField, const QByteArray& content)
{
    pointHere(offsetField);
    m_out.append(content);
}

void CardDataCompiler::writeItemTable(const QByteArray& project)
{
    writeSection(ItemTableOffset, buildItemTable(project, m_out.size()));
    m_out.append(project);
}

int CardDataCompiler::reserveOffsets(int count)
{
    const int start = m_out.size();
    m_out.appendFill(0, count * OffsetSize);
    return start;
}

void CardDataCompiler::pointHere(int offsetField)
{
    if (!m_out.hasOverflowed())
        qToLittleEndian<quint32>(m_out.size(), m_out.data() + offsetField);
}
