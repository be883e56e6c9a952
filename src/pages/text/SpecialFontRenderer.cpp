#include "pages/text/SpecialFontRenderer.h"

#include "model/LibConfig.h"
#include "pages/font/Fonts.h"
#include "pages/text/RichText.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace {

constexpr uint FirstWideCharacter = 0x10E6;
// The font of this width has no wide cells and no narrow ones.
constexpr int SingleWidth = 5;
constexpr int SmallestChineseHeight = 8;

QImage borrowGlyph(uint code, QSize cell)
{
    QImage glyph = filledImage(cell, 0);
    QPainter painter(&glyph);
    if (cell.height() < SmallestChineseHeight) {
        painter.drawRect(glyph.rect().adjusted(0, 0, -1, -1));
    } else {
        QFont font("SimSun");
        font.setPixelSize(cell.height());
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(drawingFont(font));
        painter.drawText(glyph.rect(), Qt::AlignCenter, QString::fromUcs4(&code, 1));
    }
    painter.end();
    return glyph.convertToFormat(QImage::Format_Alpha8);
}

void stamp(QImage& canvas, QPoint corner, const QImage& glyph, QRgb color)
{
    const QRect area = canvas.rect() & glyph.rect().translated(corner);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* dots = glyph.constScanLine(y - corner.y());
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (dots[x - corner.x()])
                row[x] = color;
        }
    }
}

int spaced(int length, int percent)
{
    return std::max(1, qRound(qreal(length) * usableSpacing(percent) / NormalSpacing));
}

} // namespace

SpecialFontRenderer::SpecialFontRenderer(const QString& family, const TextOptions& options)
    : m_options(options)
    , m_font(BitmapFont::load(family))
{
    if (!m_font)
        libLog(LogError, QString("ERROR: load special font info failed, %1").arg(family));
}

void SpecialFontRenderer::addParagraph(Align align)
{
    m_paragraphs.push_back({align, {}});
}

void SpecialFontRenderer::addCharacter(uint code, QRgb color, int advance)
{
    if (!m_font)
        return;
    const bool isSpace = QChar::isSpace(code);
    m_paragraphs.back().cells.push_back({isSpace ? QImage() : glyphOf(code, advance), color, advance,
                                         spaced(advance + m_font->gap(), m_options.charSpace), isSpace,
                                         isSpace || code >= FirstWideCharacter});
}

QImage SpecialFontRenderer::glyphOf(uint code, int width)
{
    const QHash<uint, QImage>& own = m_font->glyphs();
    if (own.contains(code))
        return own[code];

    // Small cells have no room for accents, and the bare letter reads better than a blot.
    const QString parts = QChar::decomposition(code);
    if (m_font->height() <= SmallestChineseHeight && !parts.isEmpty() && own.contains(parts[0].unicode()))
        return own[parts[0].unicode()];

    QImage& borrowed = m_borrowed[code];
    if (borrowed.isNull() && width > 0)
        borrowed = borrowGlyph(code, {width, m_font->height()});
    return borrowed;
}

SpecialFontRenderer::CellIterator SpecialFontRenderer::findLineEnd(CellIterator begin, CellIterator end,
                                                                   int width)
{
    auto lastBreak = begin;
    int left = 0;
    for (auto cell = begin; cell != end; left += cell->pitch, ++cell) {
        if (cell != begin && !cell->isSpace && left + cell->width > width)
            return lastBreak != begin ? lastBreak : cell;
        if (cell->canBreakAfter)
            lastBreak = cell + 1;
    }
    return end;
}

TextLine SpecialFontRenderer::makeLine(CellIterator begin, CellIterator end, Align align) const
{
    const bool wrapped = m_options.upright().wrapWidth().has_value();
    while (wrapped && end != begin && std::prev(end)->isSpace)
        --end;
    int width = 0;
    for (auto cell = begin; cell != end; ++cell) {
        // A strip keeps the gap after its last character, since its first one follows again.
        const bool last = cell + 1 == end;
        width += !last ? cell->pitch : wrapped ? cell->width : std::max(cell->width, cell->pitch);
    }

    TextLine line;
    line.size = {width, m_font->height()};
    line.pitch = spaced(m_font->height() + m_font->gap(), m_options.lineSpace);
    line.align = align;
    line.draw = [begin, end](QImage& canvas, QPoint corner) {
        for (auto cell = begin; cell != end; corner.rx() += cell->pitch, ++cell)
            stamp(canvas, corner, cell->glyph, cell->color);
    };
    return line;
}

TextFrames SpecialFontRenderer::render() const
{
    if (!m_font)
        return {};
    const std::optional<int> wrapWidth = m_options.upright().wrapWidth();
    TextLines lines;
    for (const auto& [align, cells] : m_paragraphs) {
        auto begin = cells.begin();
        do {
            const auto end = wrapWidth ? findLineEnd(begin, cells.end(), *wrapWidth) : cells.end();
            lines.push_back(makeLine(begin, end, align));
            begin = end;
        } while (begin != cells.end());
    }
    return framesOfLines(lines, m_options);
}

TextFrames renderSpecialFontText(const QString& html, const TextOptions& options, const QString& family)
{
    const std::optional<QSize> glyphSize = BitmapFont::sizeOfFamily(family);
    if (!glyphSize) {
        libLog(LogWarning, family.isEmpty() ? "Unkonwn fontFamily:empty" : "Unkonwn special fontFamily");
        return {};
    }
    QTextDocument document;
    document.setHtml(html);
    if (document.isEmpty())
        return {};

    const int wide = glyphSize->width();
    const int narrow = wide == SingleWidth ? wide : wide / 2;
    SpecialFontRenderer renderer(family, options);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const Align align = alignOf(block.blockFormat());
        renderer.addParagraph(align);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QRgb color = textColorOf(it.fragment().charFormat()).rgb();
            for (const uint code : it.fragment().text().toUcs4()) {
                if (code == QChar::LineSeparator)
                    renderer.addParagraph(align);
                else if (code != QChar::ObjectReplacementCharacter)
                    renderer.addCharacter(code, color, code < FirstWideCharacter ? narrow : wide);
            }
        }
    }
    return renderer.render();
}
