#include "widgets/touch/TouchCtrlBase.h"

#include <QApplication>

QWidget* TouchCtrlBase::popupParent()
{
    if (!m_popupParent)
        m_popupParent = QApplication::activeModalWidget();
    if (!m_popupParent)
        m_popupParent = QApplication::activeWindow();
    return m_popupParent;
}
