#pragma once

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class DlgScanSetup;
}

/// Sets how a one- or two-colour card scans its panel by four numbers (scan, folds, fold direction, fold
/// width), without the set-up wizard, and sends them with the panel parameters.
class DlgScanSetup : public QDialog
{
    Q_OBJECT

public:
    DlgScanSetup(LedScreen& screen, QWidget* parent);
    ~DlgScanSetup() override;

private slots:
    void on_btn_setup_clicked();
    void on_btn_cancel_clicked();
    void on_cmb_warp_num_activated(int index);

private:
    void fillLists();
    void showScanParams();

    std::unique_ptr<Ui::DlgScanSetup> m_ui;
    LedScreen& m_screen;
};
