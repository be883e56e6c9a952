#include "widgets/touch/ClickableLabel.h"

#include "widgets/touch/TouchSettings.h"

ClickableLabel::ClickableLabel(QWidget* parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
    m_host.install(this);
}

void ClickableLabel::mousePressEvent(QMouseEvent*)
{
    if (m_pressEffect)
        setMargin(touchSize() / 8);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent*)
{
    if (m_pressEffect)
        setMargin(0);
}
