#pragma once

#include "editors/EditDlg.h"
#include "model/Stroke.h"

#include <memory>

class PageControls;
class TouchCombo;

namespace Ui {
class ExEffect;
}

/// Edits the two extra effects that full-colour cards draw over a page: the streamer, an animated picture
/// that fills the content, and the outline of the content, side by side.
///
/// It runs as a modal dialog; afterwards hasChanged() tells whether the page must be marked changed.
class ExEffect : public EditDlg
{
    Q_OBJECT

public:
    explicit ExEffect(QWidget* parent);
    ~ExEffect() override;

    void readPageContent() override;

    /// Whether anything was written into the page.
    bool hasChanged() const { return m_changed; }

    /// Runs the editor modally over \a parent; true when it changed the page.
    static bool edit(QWidget* parent, LedPage& page);

private slots:
    void on_btn_del_clicked();
    void on_cmb_speed_activated(int index);
    void on_cmb_leftSize_activated(int index) { setStrokeWidth(StrokeParam::Left, index); }
    void on_cmb_topSize_activated(int index) { setStrokeWidth(StrokeParam::Top, index); }
    void on_cmb_rightSize_activated(int index) { setStrokeWidth(StrokeParam::Right, index); }
    void on_cmb_bottomSize_activated(int index) { setStrokeWidth(StrokeParam::Bottom, index); }

private:
    struct SideControls
    {
        TouchCombo* size;
        TouchCombo* color;
    };

    void at_styleClicked();
    /// Shows the streamer inside the letters of a sample text, or "None".
    void showStreamerImage(bool on, const QString& path = {}, int crypt = 0);
    void setStrokeWidth(StrokeParam::Side side, int width);
    void noteChange();
    SideControls controlsOf(StrokeParam::Side side) const;

    std::unique_ptr<Ui::ExEffect> m_ui;
    PageControls* m_controls;
    /// Set by every change written into the page.
    bool m_changed = false;
};
