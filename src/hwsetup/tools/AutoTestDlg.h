#pragma once

#include "hwsetup/tools/TestScript.h"
#include "link/wire/ProgressReceiver.h"

#include <QDialog>
#include <QFile>

#include <memory>

class LedScreen;

namespace Ui {
class AutoTestDlg;
}

/// A test bench for the link to one screen's card: runs a send-test script, logs every step and the
/// progress of the sends it starts, and optionally keeps the log in a file. Its stop button cancels a
/// send in progress.
class AutoTestDlg : public QDialog, public ProgressReceiver
{
    Q_OBJECT

public:
    /// Without a screen nothing can be run.
    AutoTestDlg(LedScreen* screen, QWidget* parent);
    ~AutoTestDlg() override;

    void setRange(int max, const QString& text) override;
    bool setPos(int pos, const QString& text, bool pump) override;
    bool showMessage(const QString& text, bool ok, bool pump) override;
    /// A run goes on without anybody at the keyboard: the card gets no password.
    QString askPassword(bool pump, const QString& prompt) override;
    void setButtons(bool help, bool ok, bool cancel) override;

    const TestScript& script() const { return m_script; }

public slots:
    void reject() override;

private slots:
    void on_btn_start_clicked();
    void on_btn_load_clicked();
    void on_btn_save_clicked();
    void on_chk_save_clicked();

private:
    void setRunning(bool run);
    void runScript(const QStringList& lines);
    void writeLog(TestScript::LogKind kind, const QString& message);

    std::unique_ptr<Ui::AutoTestDlg> m_ui;
    TestScript m_script;
    int m_rangeMax = 0;
    /// The progress last written to the log.
    int m_loggedPos = 0;
    QFile m_logFile;
};
