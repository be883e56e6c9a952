#pragma once

#include "widgets/EmbeddedDialog.h"

#include <QRect>

#include <memory>

class ILedObj;
class LedWindow;

namespace Ui {
class SiteDlg;
}

/// The panel that edits a window's position, size, name and border, or the name of one of its pages.
///
/// Every change goes into the window at once. A rectangle that would leave the program's area inside its
/// border, or be smaller than 8x4, is ignored without a word.
class SiteDlg : public EmbeddedDialog
{
    Q_OBJECT

public:
    /// \a page is null for a window panel.
    SiteDlg(ILedObj* window, ILedObj* page, QWidget* parent);
    ~SiteDlg() override;

    /// Shows the window's rectangle again, when it keeps to the rule; it changes nothing and reports nothing.
    void refresh();

signals:
    void posChanged(bool redraw);
    void nameChanged();
    void wndBorderChange();

private slots:
    void on_spin_x_valueChanged(int x);
    void on_spin_height_valueChanged(int height);
    void on_spin_y_valueChanged(int y);
    void on_spin_width_valueChanged(int width);
    void on_cmb_edge_activated(int index);
    void on_cmb_act_activated(int index);
    void on_cmb_spd_activated(int index);
    void on_cmb_color_activated(int index);
    void on_edit_name_textChanged(const QString& text);

private:
    LedWindow* window() const;
    /// The program's area inside its border; empty when the window has no program on a screen.
    QRect usableArea() const;
    // Store the window's new edges on one axis when they keep to the rule; the other axis stays.
    void placeAcross(int left, int width);
    void placeDown(int top, int height);
    void fillBorderCombos();

    std::unique_ptr<Ui::SiteDlg> m_ui;
    ILedObj* m_window;
    ILedObj* m_page;
    bool m_ready = false;
};
