#pragma once

#include <QTableWidget>

/// A table that draws a path of arrows through some of its cells, from an "S" to an "E".
class ArrowTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit ArrowTableWidget(QWidget* parent = nullptr);

    /// In the order of the path; x is the column and y the row.
    void setArrowCells(const QList<QPoint>& cells);
    QList<QPoint> arrowCells() const { return m_cells; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint centreOf(QPoint cell) const;

    QList<QPoint> m_cells;
};
