#include "pages/text/RichText.h"

#include "model/LibConfig.h"
#include "pages/font/Fonts.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <memory>

namespace {

constexpr int DefaultPointSize = 12;

// A painter cannot reach beyond 32767 pixels, so an endless line is broken into pieces of at most this width,
// which are then drawn side by side. That also keeps the work in proportion to the length of the text.
constexpr int PieceWidth = 4096;

// Small fonts put their underline below the box of their line.
constexpr int UnderlineRoom = 2;

/// The formats of a document as they are drawn, made once each however often they are used.
class DrawingFormats
{
public:
    explicit DrawingFormats(bool antialias)
        : m_antialias(antialias)
    {
    }

    const QTextCharFormat& of(int index, const QTextCharFormat& asked)
    {
        auto found = m_formats.find(index);
        if (found == m_formats.end())
            found = m_formats.insert(index, make(asked));
        return *found;
    }

private:
    QTextCharFormat make(const QTextCharFormat& asked) const
    {
        QFont font = asked.font().resolve(QFont(getLibDefaultFont(), DefaultPointSize));
        font.setStyleStrategy(m_antialias ? QFont::NoSubpixelAntialias : QFont::NoAntialias);
        QTextCharFormat format;
        format.setFont(drawingFont(font));
        format.setForeground(textColorOf(asked));
        format.setVerticalAlignment(asked.verticalAlignment());
        if (asked.background().style() != Qt::NoBrush && asked.background().color().alpha() > 0)
            format.setBackground(asked.background());
        return format;
    }

    bool m_antialias;
    QHash<int, QTextCharFormat> m_formats;
};

std::shared_ptr<QTextLayout> layOutBlock(const QTextBlock& block, DrawingFormats& formats,
                                         std::optional<int> wrapWidth)
{
    QVector<QTextLayout::FormatRange> ranges;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        ranges.append({fragment.position() - block.position(), fragment.length(),
                       formats.of(fragment.charFormatIndex(), fragment.charFormat())});
    }

    // Pictures in pasted text are not shown.
    constexpr QChar ZeroWidthSpace(0x200B);
    auto layout = std::make_shared<QTextLayout>(
        block.text().replace(QChar::ObjectReplacementCharacter, ZeroWidthSpace));
    layout->setFont(ranges.isEmpty() ? formats.of(block.charFormatIndex(), block.charFormat()).font()
                                     : ranges.first().format.font());
    layout->setFormats(ranges);
    layout->setCacheEnabled(true);

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(block.textDirection());
    if (!wrapWidth)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);

    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
        line.setLineWidth(wrapWidth.value_or(PieceWidth));
    layout->endLayout();
    return layout;
}

int widthOf(const QTextLine& piece)
{
    return qCeil(piece.naturalTextWidth());
}

/// Draws through a window onto \a canvas that is small enough for a painter.
void drawPiece(const QTextLine& piece, QImage& canvas, QPoint corner, bool antialias)
{
    const int overhang = qCeil(piece.height());
    const QRect area =
        canvas.rect()
        & QRect(corner, QSize(widthOf(piece), overhang)).adjusted(-overhang, -overhang, overhang, overhang);
    if (area.isEmpty())
        return;
    QImage window(canvas.scanLine(area.top()) + area.left() * sizeof(QRgb), area.width(), area.height(),
                  canvas.bytesPerLine(), canvas.format());
    QPainter painter(&window);
    painter.setRenderHint(QPainter::TextAntialiasing, antialias);
    piece.draw(&painter, corner - area.topLeft());
}

QVector<int> characterEdgesOf(const QTextLayout& layout, const QTextLine& line)
{
    QVector<int> edges{0, widthOf(line)};
    for (int i = line.textStart(); i < line.textStart() + line.textLength(); i = layout.nextCursorPosition(i))
        edges << qBound(0, qRound(line.cursorToX(i)), widthOf(line));
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

/// One line made of \a pieces, which stand side by side on one base line.
TextLine joinPieces(const std::shared_ptr<QTextLayout>& layout, QVector<QTextLine> pieces,
                    const QTextBlockFormat& format, bool antialias)
{
    if (layout->textOption().textDirection() == Qt::RightToLeft)
        std::reverse(pieces.begin(), pieces.end());
    int width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    for (const QTextLine& piece : pieces) {
        width += widthOf(piece);
        ascent = std::max(ascent, piece.ascent());
        descent = std::max(descent, piece.descent());
    }

    const bool spaced = format.lineHeightType() == QTextBlockFormat::ProportionalHeight;
    const int spacing = spaced ? usableSpacing(qRound(format.lineHeight())) : NormalSpacing;
    TextLine line;
    line.size = {width, qRound(ascent + descent)};
    line.pitch = std::max(1, qRound((ascent + descent) * spacing / NormalSpacing));
    line.align = alignOf(format);
    // The pieces point into the layout, so the functions keep it alive.
    line.draw = [layout, pieces, ascent, antialias](QImage& canvas, QPoint corner) {
        for (const QTextLine& piece : pieces) {
            drawPiece(piece, canvas, corner + QPoint(0, qRound(ascent - piece.ascent())), antialias);
            corner.rx() += widthOf(piece);
        }
    };
    line.characterEdges = [layout, piece = pieces.first()] { return characterEdgesOf(*layout, piece); };
    return line;
}

} // namespace

QColor textColorOf(const QTextCharFormat& format)
{
    return format.foreground().style() == Qt::NoBrush ? QColor(Qt::red) : format.foreground().color();
}

Align alignOf(const QTextBlockFormat& format)
{
    if (format.alignment() & Qt::AlignHCenter)
        return Align::Center;
    return format.alignment() & Qt::AlignRight ? Align::End : Align::Start;
}

void applyTextSpacing(QTextDocument& document, int charSpace, int lineSpace)
{
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    if (usableSpacing(charSpace) != NormalSpacing) {
        QTextCharFormat format;
        format.setFontLetterSpacingType(QFont::PercentageSpacing);
        format.setFontLetterSpacing(usableSpacing(charSpace));
        cursor.mergeCharFormat(format);
    }
    if (usableSpacing(lineSpace) != NormalSpacing) {
        QTextBlockFormat format;
        format.setLineHeight(usableSpacing(lineSpace), QTextBlockFormat::ProportionalHeight);
        cursor.mergeBlockFormat(format);
    }
}

TextLines layoutRichText(const QString& html, const TextOptions& options)
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setHtml(html);
    if (document.isEmpty())
        return {};
    applyTextSpacing(document, options.charSpace, options.lineSpace);

    TextLines lines;
    DrawingFormats formats(options.antialias);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const auto layout = layOutBlock(block, formats, options.wrapWidth());
        const QString text = layout->text();
        const QVector<QTextLayout::FormatRange> ranges = layout->formats();
        const bool underlined = std::any_of(ranges.begin(), ranges.end(),
                                            [](const auto& range) { return range.format.fontUnderline(); });
        QVector<QTextLine> pieces;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine piece = layout->lineAt(i);
            pieces << piece;
            if (options.wrapWidth() || i + 1 == layout->lineCount()
                || text.midRef(piece.textStart(), piece.textLength()).endsWith(QChar::LineSeparator)) {
                lines.push_back(
                    joinPieces(layout, std::exchange(pieces, {}), block.blockFormat(), options.antialias));
                lines.back().size.rheight() += underlined ? UnderlineRoom : 0;
            }
        }
    }
    return lines;
}

TextFrames renderRichText(const QString& html, const TextOptions& options)
{
    TextFrames text = framesOfLines(layoutRichText(html, options.upright()), options);
    if (options.antialias)
        std::for_each(text.frames.begin(), text.frames.end(), flattenEdges);
    return text;
}
