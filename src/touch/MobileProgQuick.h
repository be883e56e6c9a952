#pragma once

#include "editors/EditHelper.h"

#include <QDialog>

#include <memory>

class LedHtmlPage;
class LedPage;
class LedScreen;
class QLabel;

namespace Ui {
class MobileProgQuick;
}

/// The shortest way from a typed text to a card: edits the one text page of the quick project with a
/// preview of its frames, finds the card and sends the page to it.
///
/// Two screens take part. The main window's screen is the one searched and asked before a send; the quick
/// project's screen, which holds the page, takes its parameters after each search and is what is sent.
class MobileProgQuick : public QDialog
{
    Q_OBJECT

public:
    MobileProgQuick(LedScreen& screen, LedHtmlPage& page, QWidget* parent);
    ~MobileProgQuick() override;

    /// Clamps \a index to the page's frames, shows that frame in \a preview and "n/count" in \a counter.
    static void showFrame(QLabel* preview, const LedPage& page, int& index, QLabel* counter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btn_previous_clicked();
    void on_btn_next_clicked();

private:
    void at_pageChanged(int type);
    void at_startEdit();
    void at_endEdit();
    void at_searchClicked();
    void at_sendClicked();

    void updateScreenInfo();
    void refreshPreview();

    std::unique_ptr<Ui::MobileProgQuick> m_ui;
    /// A change that arrived while the text was being typed, shown when the typing ends.
    bool m_refreshPending = false;
    bool m_editing = false;
    int m_frameIndex = 0;
    EditHelper m_edit;
    LedHtmlPage& m_page;
    LedScreen& m_screen;
    LedScreen& m_quickScreen;
};
