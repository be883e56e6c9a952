#pragma once

#include "editors/EditDlg.h"

#include <QStringList>

#include <memory>

class LedAnimatePage;
class PageControls;

namespace Ui {
class AnimateDlg;
}

/// Edits how the text of an animated-text page moves: the animation, its speed and hold, and a picture that
/// moves behind the text with its own speed and, for pictures made to be tinted, its colour.
class AnimateDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit AnimateDlg(QWidget* parent);
    ~AnimateDlg() override;

    void readPageContent() override;

    /// Enables the background's options; without a background the picture row says "None".
    void setBackgroundControls(bool on);

private slots:
    void at_backgroundClicked();
    void on_btn_delete_clicked();
    void on_cmb_bk_speed_activated(int index);
    void on_cmb_type_activated(int index);
    void on_cmb_speed_activated(int index);
    void on_sb_duration_valueChanged(int value);
    void on_sb_hold_valueChanged(int value);

private:
    /// Only pictures made to be tinted, whose names begin with "[", have a colour and a speed of their own.
    void showBackgroundOptions(const QString& fileName);
    /// How a change of the page's timing reaches the frames: a background is drawn at the moment of each
    /// frame, so with one the frames must be rendered again.
    ChangeType timingChange() const;

    std::unique_ptr<Ui::AnimateDlg> m_ui;
    LedAnimatePage* m_animatePage = nullptr;
    /// The ids of the animations, in the order of their names in the list.
    QStringList m_typeIds;
    PageControls* m_controls;
};
