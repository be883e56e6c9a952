#pragma once

#include "editors/EditDlg.h"

#include <memory>

class LedTemperPage;
class PageControls;

namespace Ui {
class EditTempDlg;
}

/// Edits a page of the card's temperature and humidity sensor: which readings it shows, with what text,
/// symbol, colours and correction, in which unit and sizes, on one line or two.
class EditTempDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditTempDlg(QWidget* parent);
    ~EditTempDlg() override;

    void readPageContent() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_cmb_senser_activated(int sensor);
    void on_rb_multi_clicked();
    void on_rb_single_clicked();
    void on_chk_temp_clicked(bool shown);
    void on_chk_humi_clicked(bool shown);
    void on_chk_plus_clicked(bool plus);
    void on_chk_align_clicked(bool zeroAhead);
    void on_edit_temp_textChanged(const QString& text);
    void on_edit_temp_unit_textChanged(const QString& symbol);
    void on_edit_humi_textChanged(const QString& text);
    void on_edit_humi_unit_textChanged(const QString& symbol);
    void on_cmb_temp_adjust_activated(int index);
    void on_cmb_humi_adjust_activated(int index);
    void on_cmb_unit_activated(int unit);

private:
    void stackReadings();
    void bindStyles();
    void fillTexts();
    void enableTemperature(bool enabled);
    void enableHumidity(bool enabled);
    /// Writes a change into the page and tells the owner what it means.
    template <typename Change>
    void write(Change change, ChangeType type = FramesChanged);

    std::unique_ptr<Ui::EditTempDlg> m_ui;
    LedTemperPage* m_temper = nullptr;
    PageControls* m_controls;
};
