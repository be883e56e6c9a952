#include "widgets/TopBar.h"

#include "app/BuildSwitches.h"
#include "app/WndHelper.h"
#include "widgets/UiHelpers.h"
#include "widgets/touch/ClickableLabel.h"

#include <QBoxLayout>

namespace {

/// Without an icon it is an empty space of a button's size. The icon is a line high; the button, which a
/// finger must hit, is the bar's height.
ClickableLabel* createButton(const QString& objectName, const QString& iconName, QWidget* parent)
{
    const int edge = getTouchTargetSize();
    const int padding = (edge - getLineHeight()) / 2;
    auto* label = new ClickableLabel(parent);
    label->setObjectName(objectName);
    label->setFixedSize(edge, edge);
    label->setContentsMargins(padding, padding, padding, padding);
    if (!iconName.isEmpty()) {
        label->setPixmap(QPixmap(uiIconPath(iconName)));
        label->setScaledContents(true);
        label->setPressEffect(true);
    }
    return label;
}

} // namespace

TopBar::TopBar(bool more, const QString& title, QWidget* parent)
    : QWidget(parent)
{
    const int line = getLineHeight();
    setObjectName("TopBar");
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(getTouchTargetSize());

    ClickableLabel* backButton = createButton("lb_back", "back", this);
    ClickableLabel* moreButton = createButton("lb_more", more ? "menu" : "", this);

    // The title may be a name that the user typed, of any length.
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName("lb_title");
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(line / 4, 0, line / 4, 0);
    layout->addWidget(backButton);
    layout->addWidget(titleLabel, 1);
    layout->addWidget(moreButton);

    connect(backButton->getPressHost(), &PressHost::clicked, this, &TopBar::at_bl_back_clicked,
            Qt::QueuedConnection);
    if (more)
        connect(moreButton->getPressHost(), &PressHost::clicked, this, &TopBar::moreClicked);
}

void TopBar::at_bl_back_clicked()
{
    if (parentWidget())
        parentWidget()->close();
}

void setDialogTitle(QWidget* dialog, QBoxLayout* top, const QString& title)
{
    dialog->setWindowTitle(title);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!isMobile())
        return;
    top->insertWidget(0, new TopBar(false, title, dialog));
    // A dialog with a title bar is a page of the touch window, which it covers.
    resizeForMobile(dialog);
}
