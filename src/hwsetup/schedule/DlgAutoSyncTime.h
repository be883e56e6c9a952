#pragma once

#include <QDialog>
#include <QTime>

#include <memory>

namespace Ui {
class DlgAutoSyncTime;
}

/// How the program is to keep the cards' clocks right by itself.
struct AutoSyncChoice
{
    bool automatic = false;
    /// To every card at once rather than to the card's address.
    bool broadcast = false;
    /// In days.
    int interval = 1;
    QTime time;
};

/// Asks how the cards' clocks are to be synchronised by themselves. It sends nothing and stores no
/// setting: once it is accepted, its caller takes the choice.
class DlgAutoSyncTime : public QDialog
{
    Q_OBJECT

public:
    /// \a address is the card's, which the dialog shows unless the time is to be broadcast.
    DlgAutoSyncTime(const QString& address, const QTime& time, QWidget* parent);
    ~DlgAutoSyncTime() override;

    /// Valid once the dialog has been accepted.
    const AutoSyncChoice& choice() const { return m_choice; }

private slots:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_chk_broadcast_clicked(bool checked);
    void on_chk_auto_clicked(bool checked);

private:
    void showTarget(bool broadcast);

    std::unique_ptr<Ui::DlgAutoSyncTime> m_ui;
    QString m_address;
    AutoSyncChoice m_choice;
};
