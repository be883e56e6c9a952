#include "pages/table/TableRenderer.h"

#include "model/LibConfig.h"
#include "pages/font/Fonts.h"
#include "pages/table/TableUnits.h"
#include "pages/table/TableWidgetSheet.h"

#include <QPainter>

namespace {

constexpr qint64 MaxBytesOfFrames = 256 << 20;
constexpr int MaxFrames = 20'000;

/// Where the grid lines lie, from the one before the first section to the one after the last.
template <typename SizeOf>
QVector<int> gridLines(int sections, SizeOf sizeOf)
{
    constexpr int FarthestLine = 1 << 30;
    QVector<int> lines{0};
    for (int section = 0; section < sections; ++section)
        lines << qMin(FarthestLine, lines.last() + qMax(MinSectionSize, sizeOf(section)) + 1);
    return lines;
}

/// \a frame includes the grid lines on all four sides.
void drawCell(QPainter& painter, const QRect& frame, const SheetCell& cell, QRgb gridColor)
{
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    if (cell.format.fillColor)
        painter.fillRect(inside, QColor(*cell.format.fillColor));
    // A stroked rectangle that starts outside the image can lose its corner.
    for (const QRect& line : QRegion(frame) - inside)
        painter.fillRect(line, QColor(gridColor));
    if (cell.text.isEmpty())
        return;

    QFont font = fontOf(cell.format);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(drawingFont(font));
    painter.setPen(QColor(cell.format.textColor));
    painter.drawText(inside, int(cell.format.alignment) | Qt::TextWordWrap, cell.text);
}

} // namespace

QVector<QImage> drawTable(const Sheet& sheet, QRgb gridColor, const QImage& blankFrame)
{
    if (blankFrame.isNull())
        return {};

    const auto xs =
        gridLines(sheet.columnCount(), [&](int i) { return columnWidthToPixels(sheet.columnWidth(i)); });
    const auto ys = gridLines(sheet.rowCount(), [&](int i) { return pointsToPixels(sheet.rowHeight(i)); });
    const QSize page = blankFrame.size();
    const QPoint origin(qMax(0, (page.width() - xs.last() - 1) / 2),
                        qMax(0, (page.height() - ys.last() - 1) / 2));

    const bool downwards = ys.last() >= page.height();
    const auto frameOf = [&](QPoint point) {
        return downwards ? point.y() / page.height() : point.x() / page.width();
    };
    const QPoint step = downwards ? QPoint(0, page.height()) : QPoint(page.width(), 0);

    const int needed = frameOf({xs.last(), ys.last()}) + 1;
    const int limit = int(qBound<qint64>(1, MaxBytesOfFrames / blankFrame.sizeInBytes(), MaxFrames));
    if (needed > limit)
        libLogFormat(LogWarning, "table of %d frames is cut to %d", needed, limit);

    // Cells go straight into the frames that they touch, as one image of a long table could not be painted
    // on.
    QVector<QImage> frames(qMin(needed, limit), blankFrame);
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = 0; column < sheet.columnCount(); ++column) {
            const auto& cell = sheet.cell(row, column);
            if (!cell)
                continue;
            const QRect area(origin + QPoint(xs[column], ys[row]),
                             origin + QPoint(xs[column + cell->span.width()], ys[row + cell->span.height()]));
            const int last = qMin(frameOf(area.bottomRight()), frames.size() - 1);
            for (int index = frameOf(area.topLeft()); index <= last; ++index) {
                const QRect inFrame = area.translated(-step * index);
                if (!inFrame.intersects(blankFrame.rect()))
                    continue;
                QPainter painter(&frames[index]);
                drawCell(painter, inFrame, *cell, gridColor);
            }
        }
    }
    return frames;
}
