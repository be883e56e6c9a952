#pragma once

#include "editors/EditDlg.h"
#include "editors/TimeLag.h"

#include <memory>

class LedDatePage;
class PageControls;
class QCheckBox;
class QComboBox;

namespace Ui {
class EditTimeDlg;
}

/// Edits a date and time page: which of date, week day and time it shows, in what style, colour and order,
/// on one line or several, in which size, and how far ahead of or behind the card's time.
class EditTimeDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditTimeDlg(QWidget* parent);
    ~EditTimeDlg() override;

    void readPageContent() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_rb_multi_clicked();
    void on_rb_single_clicked();
    void on_cmb_order_activated(int sequence);
    void on_chk_date_clicked(bool shown);
    void on_chk_week_clicked(bool shown);
    void on_chk_time_clicked(bool shown);
    void on_cmb_date_activated(int format);
    void on_cmb_week_activated(int format);
    void on_cmb_time_activated(int format);
    void on_cmb_lag_activated(int sign);
    void on_cmb_lag_hour_activated(int hours);
    void on_cmb_lag_minute_activated(int minutes);

private:
    void bindSize();
    /// The lag that the lists show.
    TimeLag shownLag() const;
    void writeLag();
    void bindColors();
    /// Writes a change that the page's frames show, and tells the owner.
    template <typename Change>
    void write(Change change);

    std::unique_ptr<Ui::EditTimeDlg> m_ui;
    LedDatePage* m_date = nullptr;
    PageControls* m_controls;
};
