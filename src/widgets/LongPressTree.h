#pragma once

#include <QPersistentModelIndex>
#include <QTimer>
#include <QTreeWidget>

/// A tree that reports a long press on an item. A press beside the items leaves the selection alone.
class LongPressTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit LongPressTree(QWidget* parent = nullptr);

signals:
    void mouseLongPressed(QTreeWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void at_timer();

    QTimer m_timer;
    QPersistentModelIndex m_pressed; ///< not the item itself, since the tree may be rebuilt meanwhile
    QPoint m_pressPos;
};
