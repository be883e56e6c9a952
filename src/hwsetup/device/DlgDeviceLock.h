#pragma once

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class DlgDeviceLock;
}

/// Changes the password with which a card locks its parameters and programs. An empty new password
/// unlocks the card; an empty old one is that of a card that is not locked.
class DlgDeviceLock : public QDialog
{
    Q_OBJECT

public:
    DlgDeviceLock(LedScreen& screen, QWidget* parent);
    ~DlgDeviceLock() override;

private slots:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();

private:
    std::unique_ptr<Ui::DlgDeviceLock> m_ui;
    LedScreen& m_screen;
};
