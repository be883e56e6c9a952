#pragma once

#include "link/ops/FirmwareObserver.h"

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class DlgUpdate;
}

/// Replaces the firmware of a screen's card with a file that the user picks, unlocked by its password. The
/// screen's update reads the file and talks to the card; the dialog shows what it reports.
class DlgUpdate : public QDialog, private FirmwareObserver
{
    Q_OBJECT

public:
    DlgUpdate(LedScreen& screen, QWidget* parent);
    ~DlgUpdate() override;

    /// Does nothing while an update runs: a card left in the middle of one may not start again.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_btn_open_clicked();
    void on_btn_start_clicked();
    void on_btn_close_clicked();

private:
    void showState(const QString& text) override;
    bool ask(const QString& question) override;
    void setButtonsEnabled(bool enabled);

    std::unique_ptr<Ui::DlgUpdate> m_ui;
    LedScreen& m_screen;
    bool m_updating = false;
};
