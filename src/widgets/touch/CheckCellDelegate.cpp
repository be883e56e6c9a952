#include "widgets/touch/CheckCellDelegate.h"

#include <QApplication>
#include <QMouseEvent>

bool CheckCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                       || type == QEvent::MouseButtonDblClick;
    if (!mouse || !(index.flags() & Qt::ItemIsUserCheckable))
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    const auto* tap = static_cast<QMouseEvent*>(event);
    if (!option.rect.contains(tap->pos()))
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    QStyleOptionViewItem box(option);
    initStyleOption(&box, index);
    const QWidget* view = option.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    const QPoint centre = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, view).center();
    QMouseEvent onBox(type, centre, tap->windowPos(), tap->screenPos(), tap->button(), tap->buttons(),
                      tap->modifiers(), tap->source());
    return QStyledItemDelegate::editorEvent(&onBox, model, option, index);
}
