#pragma once

#include <QWidget>

#include <memory>

class ILedObj;
class LedWindow;

namespace Ui {
class SiteWnd;
}

/// The touch panel that places a window without a mouse: its name, its rectangle as text, and buttons that
/// move it or change its size by a pixel, or make it fill the program's area inside the border.
///
/// Every change goes into the window at once. A step that would leave that area, or make the window smaller
/// than 8x4, is refused; the text then shows what was refused.
class SiteWnd : public QWidget
{
    Q_OBJECT

public:
    /// \a obj is the window, or a page of it, whose name the panel edits.
    SiteWnd(ILedObj* obj, QWidget* parent);
    ~SiteWnd() override;

    /// Shows the window's rectangle again after it changed elsewhere.
    void refresh();

    /// Moves the edges by the steps, or with \a fit fills the area, or halves a window that fills it.
    void moveWindow(int dx, int dy, int dw, int dh, bool fit);

signals:
    /// The window or the name was written; \a redraw when the size changed.
    void posChanged(bool redraw);

private slots:
    void on_btn_up_clicked();
    void on_btn_down_clicked();
    void on_btn_left_clicked();
    void on_btn_right_clicked();
    void on_btn_hout_clicked();
    void on_btn_hin_clicked();
    void on_btn_vout_clicked();
    void on_btn_vin_clicked();
    void on_btn_full_clicked();
    void on_edt_name_editingFinished();

private:
    LedWindow* window() const;
    void enableButtons(const QRect& rect, const QRect& area);

    std::unique_ptr<Ui::SiteWnd> m_ui;
    ILedObj* m_obj;
};
