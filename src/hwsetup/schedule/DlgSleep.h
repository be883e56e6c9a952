#pragma once

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class DlgSleep;
}

/// Turns a screen's panel on or off at once, or every day at a turn-off and a turn-on time. Each action
/// stores the choice in the screen and sends it to the card at once.
///
/// Without a screen the dialog only confirms a schedule: it offers the timing page, and OK accepts it
/// without storing or sending anything.
class DlgSleep : public QDialog
{
    Q_OBJECT

public:
    DlgSleep(LedScreen* screen, QWidget* parent);
    ~DlgSleep() override;

private slots:
    void on_rb_manual_clicked();
    void on_rb_timing_clicked();
    void on_btn_wakeup_clicked();
    void on_btn_shutdown_clicked();
    void on_btn_timing_clicked();
    void on_btn_cancel_clicked();

private:
    void showScreen();
    void switchNow(bool panelOn);
    void sendOnOff();

    std::unique_ptr<Ui::DlgSleep> m_ui;
    LedScreen* m_screen;
};
