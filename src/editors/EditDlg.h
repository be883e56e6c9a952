#pragma once

#include "model/LedObjType.h"
#include "model/LedPage.h"

#include <QDialog>

class QKeyEvent;

/// The base of the page editors, which sit in a property panel and write each change into their page at once.
///
/// The owner constructs an editor, calls setPage() and readPageContent(), places it, and only then connects
/// pageChanged(), so that filling the controls notifies nobody. An editor is a window until a layout takes
/// it, which a layout does only from another parent: an owner that embeds it makes it without one.
class EditDlg : public QDialog
{
    Q_OBJECT

public:
    /// What a change means to those who show the page.
    enum ChangeType {
        PropertyOnly = 0, ///< the project is modified, the frames stay as they are
        FramesChanged = 1 ///< the page must be rendered again
    };

    explicit EditDlg(QWidget* parent);
    ~EditDlg() override;

    /// Stores the page; reads nothing.
    void setPage(LedPage* page);
    LedPage* page() const { return m_page; }

    /// Fills the controls from the page; logs and leaves them as they are without a page of the right class.
    virtual void readPageContent() = 0;

    /// The page was rendered again while the editor shows it, as after its window changed size. An editor
    /// that shows what rendering found out about the page shows it anew.
    virtual void pageRendered() { }

signals:
    /// A change was written into the page: 1 when its frames must be rendered again, 0 when only the
    /// project's modified mark is to be set.
    void pageChanged(int type);

protected:
    /// An embedded editor must not vanish on Escape.
    void keyPressEvent(QKeyEvent* event) override;

    /// The page as the class that an editor edits, or null after logging why not: there is no page, or it
    /// is of another class than \a expected names.
    template <typename Page>
    Page* pageAs(LedObjType expected) const
    {
        if (!m_page) {
            logMissingPage();
            return nullptr;
        }
        auto* page = dynamic_cast<Page*>(m_page);
        if (!page)
            logWrongPage(expected);
        return page;
    }

    /// Tells the user that the file just chosen cannot be read, and why. The page keeps it all the same:
    /// it may be mended, and until it is, sending the page fails.
    void tellUnreadable(const QString& path, const QString& reason);

    static void logMissingPage();
    void logWrongPage(LedObjType expected) const;

    LedPage* m_page = nullptr;
    /// Set at the end of a successful readPageContent(); slots of controls that also signal programmatic
    /// changes do nothing before.
    bool m_ready = false;
};
