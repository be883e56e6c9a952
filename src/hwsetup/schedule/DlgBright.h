#pragma once

#include <QDialog>

#include <array>
#include <memory>

class LedScreen;
class QCheckBox;
class TouchCombo;
class TouchTimeEdit;

namespace Ui {
class DlgBright;
}

/// Sets how a screen's card drives the panel's brightness: a fixed level, a level for each of four times
/// of day, or a light sensor. Each page's OK stores the choice in the screen and sends it at once.
///
/// Without a screen the dialog only confirms: its OK buttons accept it and nothing is stored or sent.
class DlgBright : public QDialog
{
    Q_OBJECT

public:
    DlgBright(LedScreen* screen, QWidget* parent);
    ~DlgBright() override;

private slots:
    void on_rb_manual_clicked();
    void on_rb_timing_clicked();
    void on_rb_auto_clicked();
    void on_btn_manual_clicked();
    void on_btn_timing_clicked();
    void on_btn_read_clicked();
    void on_chk_sel0_clicked(bool checked);
    void on_chk_sel1_clicked(bool checked);
    void on_chk_sel2_clicked(bool checked);
    void on_chk_sel3_clicked(bool checked);
    void on_btn_auto_clicked();

private:
    static constexpr int RowCount = 4;

    void showScreen();
    void updateCurrentLabel();
    void sendBrightness();
    void enableRow(bool enabled, int row);

    std::unique_ptr<Ui::DlgBright> m_ui;
    LedScreen* m_screen;
    std::array<QCheckBox*, RowCount> m_rowChecks{};
    std::array<TouchTimeEdit*, RowCount> m_rowTimes{};
    std::array<TouchCombo*, RowCount> m_rowLevels{};
};
