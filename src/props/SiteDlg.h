#pragma once

#include "widgets/EmbeddedDialog.h"

#include <memory>

class ILedObj;

namespace Ui {
class SiteDlg;
}

/// The panel that edits a window's position, size, name and border, or the name of one of its pages.
class SiteDlg : public EmbeddedDialog
{
    Q_OBJECT

public:
    /// \a page is null for a window panel.
    SiteDlg(ILedObj* window, ILedObj* page, QWidget* parent);
    ~SiteDlg() override;

    /// Clamps the window into its program's area again and shows its rectangle.
    void refresh();

signals:
    void posChanged(bool redraw);
    void nameChanged();
    void wndBorderChange();

private:
    std::unique_ptr<Ui::SiteDlg> m_ui;
    ILedObj* m_window;
    ILedObj* m_page;
    bool m_ready = false;
};
