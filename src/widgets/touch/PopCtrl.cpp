#include "widgets/touch/PopCtrl.h"

#include "widgets/touch/TouchCtrlBase.h"
#include "widgets/touch/TouchSettings.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

QToolButton* createOkButton(QWidget* parent)
{
    const int size = touchSize();
    auto* button = new QToolButton(parent);
    button->setObjectName("btn_ok");
    button->setText("√");
    button->setMinimumSize(2 * size, size);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (!touchOkIconPath().isEmpty()) {
        const int edge = size - size / 3;
        button->setIcon(QIcon(touchOkIconPath()));
        button->setIconSize({edge, edge});
    }
    return button;
}

QHBoxLayout* addPaddedRow(QVBoxLayout& panel)
{
    const int margin = touchSize() / 4;
    auto* row = new QHBoxLayout;
    row->setContentsMargins(margin, margin, margin, margin);
    panel.addLayout(row);
    return row;
}

} // namespace

CtrlHome::CtrlHome(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("TouchCtrlHome");
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
}

void CtrlHome::mousePressEvent(QMouseEvent*) { }

PopCtrl::PopCtrl(QWidget* parent)
    : GrayDlg(parent)
    , m_home(new CtrlHome(this))
    , m_hl(new QHBoxLayout)
    , m_titleLabel(new QLabel(m_home))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addItem(new QSpacerItem(20, 2 * height() / 3, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(m_home);

    auto* panel = new QVBoxLayout(m_home);
    panel->setSpacing(0);
    panel->setContentsMargins({});

    m_titleLabel->setObjectName("title");
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    addPaddedRow(*panel)->addWidget(m_titleLabel);

    panel->addLayout(m_hl);

    QToolButton* okButton = createOkButton(m_home);
    QHBoxLayout* buttons = addPaddedRow(*panel);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    connect(okButton, &QToolButton::clicked, this, &QDialog::accept);

    setCloseOnClick(true);
}

void PopCtrl::setTitleFrom(const TouchCtrlBase& control)
{
    QString title = control.title();
    if (title.endsWith(':') || title.endsWith(u'：'))
        title.chop(1);
    m_titleLabel->setText(title);
    m_titleLabel->setHidden(title.isEmpty());
}

void PopCtrl::addContentWidget(QWidget* widget)
{
    m_hl->addWidget(widget);
}
