#pragma once

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class MobileIpSetup;
}

/// Edits the way to a screen's card: its network address or serial line, and its panel id.
class MobileIpSetup : public QDialog
{
    Q_OBJECT

public:
    MobileIpSetup(LedScreen& screen, QWidget* parent);
    ~MobileIpSetup() override;

private slots:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_rb_net_clicked();
    void on_rb_com_clicked();

private:
    void showSerial(bool serial);

    std::unique_ptr<Ui::MobileIpSetup> m_ui;
    LedScreen& m_screen;
};
