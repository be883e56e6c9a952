#pragma once

// Makes a tick box of a view as big as its cell for a finger.

#include <QStyledItemDelegate>

/// A tap anywhere in a cell that holds a tick box counts as a tap on the box, which is only a part of it.
class CheckCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
