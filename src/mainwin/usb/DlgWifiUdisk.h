#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgWifiUdisk;
}

/// Collects the access point's name and password that a USB disk is to give the card, or the wish to reset
/// them.
class DlgWifiUdisk : public QDialog
{
    Q_OBJECT

public:
    enum Mode { Cancelled, Set, Reset };

    DlgWifiUdisk(const QString& name, const QString& password, QWidget* parent);
    ~DlgWifiUdisk() override;

    Mode getMode() const { return m_mode; }
    const QString& getName() const { return m_name; }
    const QString& getPassword() const { return m_password; }

private slots:
    void on_btn_ok_clicked();
    void on_btn_reset_clicked();
    void on_btn_cancle_clicked();

private:
    std::unique_ptr<Ui::DlgWifiUdisk> m_ui;
    QString m_name;
    QString m_password;
    Mode m_mode = Cancelled;
};
