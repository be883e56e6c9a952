#pragma once

#include <QDialog>
#include <QPointer>

/// A small tool window over its darkened parent, which any press outside closes. It can be opened again
/// and again.
class ToolPopupDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ToolPopupDlg(QWidget* parent);
    ~ToolPopupDlg() override;

    /// Returns the result of the modal loop, or 0 at once when not \a modal.
    int popup(bool modal);
    void closePopup();

    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void removeOverlay();

    QPointer<QWidget> m_overlay;
};
