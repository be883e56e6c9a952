#pragma once

#include "hwsetup/smart/PolarityPages.h"
#include "hwsetup/smart/SetupBaseInfoDlg.h"
#include "hwsetup/smart/SetupColorChannelDlg.h"
#include "hwsetup/smart/SetupRowsDlg.h"
#include "hwsetup/smart/SetupRowsScanDlg.h"
#include "hwsetup/smart/SetupTrackPointDlg.h"

#include <QDialog>

#include <array>
#include <memory>

namespace Ui {
class DlgSmartSetup;
}

/// Walks the user through finding the electrical layout of a new LED module that hangs on the card, one
/// page a step. Each step change tells the card to show the test pattern of the new step. When the last
/// step has tracked every LED, the module is one of the screen's modules and the wizard is accepted.
///
/// The opener runs it modally, only once the card has answered, and saves and sends the screen's current
/// module after acceptance.
class DlgSmartSetup : public QDialog
{
    Q_OBJECT

public:
    enum Step { BaseInfo, DataPolarity, OePolarity, ColorChannel, Rows, RowsPerScan, TrackPoint, StepCount };

    DlgSmartSetup(LedScreen& screen, QWidget* parent);
    ~DlgSmartSetup() override;

    int currentStep() const { return m_step; }
    /// The module as the steps so far have found it.
    const ModuleConfig& module() const { return m_module; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void at_close(bool save);
    void on_btn_pre_clicked();
    void on_btn_next_clicked();

private:
    void setStep(int step, int oldStep);
    void sendStepXml(int step, int oldStep);
    void sendStepFpga(int step, int oldStep);
    void applyGeometry(const QRect& rect, const char* name);

    std::unique_ptr<Ui::DlgSmartSetup> m_ui;
    LedScreen& m_screen;
    ModuleConfig m_module;
    int m_step = BaseInfo;

    SetupBaseInfoDlg m_baseInfo;
    SetupDataPolarDlg m_dataPolar;
    SetupOePolarDlg m_oePolar;
    SetupColorChannelDlg m_colorChannel;
    SetupRowsDlg m_rows;
    SetupRowsScanDlg m_rowsScan;
    SetupTrackPointDlg m_trackPoint;
    std::array<SmartBaseDlg*, StepCount> m_pages;

    /// As shown, for the first step; for the steps in between; for the tracking of narrow and wide modules.
    QRect m_rcMain1;
    QRect m_rcMain2;
    QRect m_rcTrackSmall;
    QRect m_rcTrackLarge;
};
