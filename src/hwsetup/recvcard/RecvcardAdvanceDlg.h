#pragma once

// The advanced display parameters of the receiving cards behind an RK sending card. Each change goes to the
// card at once, so the dialog has nothing to confirm.

#include <QDialog>

#include <memory>

class LedScreen;
class QJsonObject;
class QLabel;

namespace Ui {
class RecvcardAdvanceDlg;
}

/// Gamma, colour correction, duty cycle, phase, afterglow, output mode and line blanking of the receiving
/// cards; every change is stored in the screen and sent to the card while it answers.
class RecvcardAdvanceDlg : public QDialog
{
    Q_OBJECT

public:
    RecvcardAdvanceDlg(LedScreen& screen, QWidget* parent);
    ~RecvcardAdvanceDlg() override;

private slots:
    void on_btn_close_clicked();
    void on_slider_wb_valueChanged(int value);
    void on_slider_red_valueChanged(int value);
    void on_slider_green_valueChanged(int value);
    void on_slider_blue_valueChanged(int value);
    void on_cmb_duty_activated(int index);
    void on_cmb_phase_activated(int index);
    void on_cmb_afterglow_activated(int index);
    void on_cmb_output_activated(int index);
    void on_spin_blank_valueChanged(int value);

private:
    void showStoredValues();
    /// Shows, stores and sends the correction of one colour, with the stored ones of the other two.
    void changeCorrection(int value, QLabel* label, int (LedScreen::*getter)() const,
                          void (LedScreen::*setter)(int));
    void sendFpgaParam(const QJsonObject& object);

    std::unique_ptr<Ui::RecvcardAdvanceDlg> m_ui;
    LedScreen& m_screen;
    /// Off while the widgets are filled, so that showing a value sends nothing.
    bool m_loaded = false;
};
