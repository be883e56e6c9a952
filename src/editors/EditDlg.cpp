#include "editors/EditDlg.h"

#include "app/Log.h"
#include "app/Str.h"
#include "widgets/MessageBoxes.h"

#include <QDir>
#include <QKeyEvent>

EditDlg::EditDlg(QWidget* parent)
    : QDialog(parent)
{
    // An editor stands in a panel: as a dialog it would stay a hidden window of its own when a layout takes
    // it from the parent it was made with.
    setWindowFlags(Qt::Widget);
}

EditDlg::~EditDlg() = default;

void EditDlg::setPage(LedPage* page)
{
    m_page = page;
}

void EditDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject, and so hide, the editor that stands in the panel.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void EditDlg::tellUnreadable(const QString& path, const QString& reason)
{
    messageBox(false, this, str::tr("Error"),
               str::tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), reason));
}

void EditDlg::logMissingPage()
{
    logText(LogError, "readPageContent:m_page is null.");
}

void EditDlg::logWrongPage(LedObjType expected) const
{
    logFormat(LogError, "readPageContent:error page type, expect %d, current %d", static_cast<int>(expected),
              static_cast<int>(m_page->getType()));
}
