#pragma once

#include "link/wire/ProgressReceiver.h"
#include "screen/compiler/SendParam.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class LedScreen;

namespace Ui {
class DlgProgress;
}

enum ProgressMode { MODE_SEND = 1, MODE_SEARCH = 2, MODE_WRITE_USB = 3, MODE_READ_BACK = 4 };

/// Runs one long controller operation of a screen, half a second after it opens, and shows its progress.
///
/// The operation runs on this thread and lets events in between its steps. Every way of closing the dialog
/// meanwhile only cancels, and does nothing while the operation shows no Cancel: it stays modal until the
/// operation has returned, so nothing can take the screen away. A cancel that came too late to stop an
/// operation that then succeeded leaves the dialog open on its result.
class DlgProgress : public QDialog, public ProgressReceiver
{
    Q_OBJECT

public:
    /// With \a autoClose a send that succeeded closes the dialog. \a param has the folder and options of an
    /// export.
    DlgProgress(LedScreen& screen, ProgressMode mode, QWidget* parent, bool autoClose = false,
                SendParam param = {});
    ~DlgProgress() override;

    /// What the operation returned, however the dialog was closed; false when it never ran.
    bool succeeded() const { return m_succeeded; }

    /// Where a read back puts the project.
    static QString readBackPath();

    void done(int result) override;

    void setRange(int max, const QString& text) override;
    bool setPos(int pos, const QString& text, bool pump) override;
    bool showMessage(const QString& text, bool ok, bool pump) override;
    bool ask(const QString& title, const QString& text, bool wifiHint, bool pump) override;
    QString askPassword(bool pump, const QString& prompt) override;
    void setButtons(bool help, bool ok, bool cancel) override;

private slots:
    void on_btn_help_clicked();
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_lb_msg_linkActivated(const QString& link);

private:
    void at_timeout();
    bool runOperation();
    bool send(const QString& fileName);
    /// Lets the user give the card's access point a better password.
    void runWifiSetup();
    void fitPhone();
    /// Returns whether the operation is to go on.
    bool letEventsIn(bool pump);

    std::unique_ptr<Ui::DlgProgress> m_ui;
    LedScreen& m_screen;
    SendParam m_param;
    ProgressMode m_mode;
    bool m_autoClose;
    QTimer m_startTimer;
    bool m_running = false;
    bool m_cancellable = true; ///< while the operation shows Cancel
    bool m_cancelled = false;
    bool m_succeeded = false;
};
