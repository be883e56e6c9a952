#pragma once

#include <QDialog>

#include <memory>

class LedScreen;
class TopBar;

namespace Ui {
class MobileToolBox;
}

/// The tool page of the touch build: large buttons for the controller tools of the main window's screen
/// (brightness, set-up, on/off, Wi-Fi, fonts, clearing, time, bug report), and a menu in the title bar for
/// About, Options, reading the program back and the device lock.
class MobileToolBox : public QDialog
{
    Q_OBJECT

public:
    MobileToolBox(LedScreen& screen, QWidget* parent);
    ~MobileToolBox() override;

    /// Whether the card's program was read back into the project folder, for the main window to take.
    bool hasReadBack() const { return m_readBack; }

private slots:
    void on_btn_font_clicked();
    void on_btn_setup_clicked();
    void on_btn_sleep_clicked();
    void on_btn_bright_clicked();
    void on_btn_wifi_clicked();
    void on_btn_clear_clicked();
    void on_btn_time_clicked();
    void on_btn_report_clicked();

private:
    void at_top_more_clicked();
    void at_options_clicked();
    void at_read_back_clicked();
    void at_about_clicked();
    void at_device_lock_clicked();

    std::unique_ptr<Ui::MobileToolBox> m_ui;
    TopBar* m_topBar = nullptr;
    LedScreen& m_screen;
    bool m_readBack = false;
};
