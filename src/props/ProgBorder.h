#pragma once

#include "props/ProgramWidget.h"

#include <memory>

class QPixmap;

namespace Ui {
class ProgBorder;
}

/// The tab of the picture that runs as a frame around the whole screen, with its action, speed and step. The
/// frame is as thick as the picture is high, and takes that room from the windows.
class ProgBorder : public ProgramWidget
{
    Q_OBJECT

public:
    ProgBorder(ILedObj* program, QWidget* parent);
    ~ProgBorder() override;

private slots:
    void at_borderClicked();
    void on_btn_delete_clicked();
    void on_cmb_action_activated(int index);
    void on_cmb_speed_activated(int index);
    void on_cmb_step_activated(int index);
    void on_chk_flat_clicked(bool checked);

private:
    void enableControls(bool enable);
    /// Whether the frame leaves the windows room enough; warns when it does not. Offers "Flat" for a
    /// square picture only.
    bool checkImageSize(const QPixmap& picture);

    std::unique_ptr<Ui::ProgBorder> m_ui;
};
