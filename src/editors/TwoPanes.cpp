#include "editors/TwoPanes.h"

#include "app/BuildSwitches.h"
#include "app/WndHelper.h"

#include <QGridLayout>
#include <QSplitter>
#include <QWidget>

void arrangePanes(QSplitter& splitter, QGridLayout& second)
{
    const int lh = getLineHeight();
    splitter.setChildrenCollapsible(false);
    for (int i = 0; i < splitter.count(); ++i)
        splitter.handle(i)->setEnabled(false);

    QMargins margins = second.contentsMargins();
    if (isMobile()) {
        margins.setTop(lh / 4);
    } else {
        splitter.setOrientation(Qt::Horizontal);
        margins.setLeft(lh);
    }
    second.setContentsMargins(margins);
}

void alignLabelColumns(std::initializer_list<QGridLayout*> grids, std::initializer_list<QWidget*> labels)
{
    if (!isMobile())
        return;
    int width = 0;
    for (const QWidget* label : labels)
        width = qMax(width, label->sizeHint().width());
    for (QGridLayout* grid : grids)
        grid->setColumnMinimumWidth(0, width);
}
