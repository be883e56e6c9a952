#pragma once

#include "hwsetup/smart/SmartBaseDlg.h"

#include <memory>

struct ModuleConfig;

namespace Ui {
class SetupBaseInfoDlg;
}

/// The first page of the set-up wizard: the module's colours, size, row decoder and null points, and for
/// the RK series its driver chip and special scan.
class SetupBaseInfoDlg : public SmartBaseDlg
{
    Q_OBJECT

public:
    /// The page's height on cards that have no chip settings.
    static constexpr int PlainHeight = 187;

    explicit SetupBaseInfoDlg(LedScreen& screen, QWidget* parent = nullptr);
    ~SetupBaseInfoDlg() override;

    /// 1 one colour, 2 two, 3 full colour.
    int getColorCount() const;
    int getModuleWidth() const;
    int getNullPointCnt() const;
    int getNullPointNum() const;
    /// 0 for a plain chip, 100 and up for MBI, 200 for PR, 303 for SUM.
    int getChipType() const;
    int getSpecialScan() const;
    /// Whether the card must be told the chip, the decoder and the scan.
    bool needsChipParams() const;
    void fillModule(ModuleConfig& module) const;

private slots:
    void on_cmb_chip_series_or_data_activated(int index);
    void on_chk_scan_clicked(bool checked);
    void on_sb_module_width_valueChanged(int width);
    void on_sb_point_num_valueChanged(int value);
    void on_sb_point_cnt_valueChanged(int value);

private:
    void setUpChipRows();

    std::unique_ptr<Ui::SetupBaseInfoDlg> m_ui;
};
