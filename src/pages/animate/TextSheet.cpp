#include "pages/animate/TextSheet.h"

#include "pages/text/RichText.h"

namespace {

void addGlyphs(TextSheet& sheet, const TextLine& line, QPoint corner)
{
    // Italics reach beyond the ends of their line.
    const int overhang = line.size.height();
    const QImage image = drawLines({{&line, {overhang, 0}}}, line.size.width() + 2 * overhang, 0);
    QVector<int> edges = line.characterEdges();
    edges.first() -= overhang;
    edges.last() += overhang;

    for (int i = 0; i + 1 < edges.size(); ++i) {
        const QImage cell = image.copy(overhang + edges[i], 0, edges[i + 1] - edges[i], image.height());
        if (isImageBlank(cell, 0))
            continue;
        const BlankRows rows = findBlankRows(cell, 0);
        const BlankRows columns = findBlankRows(cell.transformed(QTransform().rotate(90)), 0);
        const QRect ink = cell.rect().adjusted(columns.top, rows.top, -columns.bottom, -rows.bottom);
        sheet.glyphs.push_back({cell.copy(ink), ink.translated(corner + QPoint(edges[i], 0))});
        sheet.bounds |= sheet.glyphs.back().rect;
    }
}

} // namespace

std::vector<TextSheet> cutIntoSheets(const QString& html, TextOptions options)
{
    options.mode = ScrollMode::Pages;
    const TextLines lines = layoutRichText(html, options);

    std::vector<TextSheet> sheets;
    for (const TextPage& page : paginate(lines, options)) {
        TextSheet sheet{options.size, {}, {}};
        for (const auto& [line, corner] : page)
            addGlyphs(sheet, *line, corner);
        if (sheet.glyphs.empty())
            continue;

        const int top = alignedOffset(options.vertical, sheet.bounds.height(), options.size.height());
        for (TextSheet::Glyph& glyph : sheet.glyphs)
            glyph.rect.translate(0, top - sheet.bounds.top());
        sheet.bounds.moveTop(top);
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}
