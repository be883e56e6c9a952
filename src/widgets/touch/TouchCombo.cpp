#include "widgets/touch/TouchCombo.h"

#include "widgets/touch/PopCombo.h"
#include "widgets/touch/TouchSettings.h"

#include <QListView>
#include <QScroller>
#include <QStyle>

#include <algorithm>

TouchCombo::TouchCombo(QWidget* parent)
    : QComboBox(parent)
{
    attachHold(this, &TouchCombo::at_pop_trigger);
}

void TouchCombo::showPopup()
{
    if (!m_listPrepared) {
        m_listPrepared = true;
        auto* list = new QListView;
        setView(list);
        list->setIconSize(iconSize());
        QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        list->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
        list->ensurePolished();
        adjustComboListWidth(this);
    }
    QComboBox::showPopup();
}

void TouchCombo::at_pop_trigger()
{
    PopCombo popup(*this, popupParent());
    popup.setTitleFrom(*this);
    popup.exec();
}

void adjustComboListWidth(QComboBox* combo)
{
    if (!combo)
        return;

    const QFontMetrics metrics = combo->view()->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width();
        widest = std::max(widest, icon + metrics.horizontalAdvance(combo->itemText(i)));
    }

    const bool scrolls = combo->count() > combo->maxVisibleItems();
    const int scrollBar = scrolls ? combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    combo->view()->setMinimumWidth(scrollBar + widest + touchSize());
}
