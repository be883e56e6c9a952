// Stands in for the page editor base until its own source joins this library.

#include "editors/EditDlg.h"

#include <QKeyEvent>

EditDlg::EditDlg(QWidget* parent)
    : QDialog(parent)
{
}

EditDlg::~EditDlg() = default;

void EditDlg::setPage(LedPage* page)
{
    m_page = page;
}

void EditDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
