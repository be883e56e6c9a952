#pragma once

#include <QDialog>

class LedPage;
class QKeyEvent;

/// The base of the page editors, which sit in a property panel and write each change into their page at once.
///
/// The owner constructs an editor, calls setPage() and readPageContent(), places it, and only then connects
/// pageChanged(), so that filling the controls notifies nobody.
class EditDlg : public QDialog
{
    Q_OBJECT

public:
    explicit EditDlg(QWidget* parent);
    ~EditDlg() override;

    /// Stores the page; reads nothing.
    void setPage(LedPage* page);
    LedPage* page() const { return m_page; }

    /// Fills the controls from the page; logs and leaves them as they are without a page of the right class.
    virtual void readPageContent() = 0;

signals:
    /// A change was written into the page: 1 when its frames must be rendered again, 0 when only the
    /// project's modified mark is to be set.
    void pageChanged(int type);

protected:
    /// An embedded editor must not vanish on Escape.
    void keyPressEvent(QKeyEvent* event) override;

    LedPage* m_page = nullptr;
    /// Set at the end of a successful readPageContent(); slots of controls that also signal programmatic
    /// changes do nothing before.
    bool m_ready = false;
};
