#pragma once

#include "editors/EditDlg.h"

#include <memory>

class LedClockPage;
class PageControls;

namespace Ui {
class EditClockDlg;
}

/// Edits the face of an analogue clock: the size, colour and shape of the hour and minute marks, and the
/// size and colour of the three hands.
class EditClockDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditClockDlg(QWidget* parent);
    ~EditClockDlg() override;

    void readPageContent() override;

private slots:
    void on_cmb_hourdot_activated(int size);
    void on_cmb_hourdot_type_activated(int shape);
    void on_cmb_mindot_activated(int size);
    void on_cmb_mindot_type_activated(int shape);
    void on_cmb_hour_activated(int size);
    void on_cmb_min_activated(int size);
    void on_cmb_sec_activated(int size);

private:
    /// Writes one of the clock's numbers and tells the owner.
    void write(void (LedClockPage::*set)(int), int value);
    /// Marks of size 0 are not drawn, so their colour and shape mean nothing.
    void enableHourMarks(bool enabled);
    void enableMinuteMarks(bool enabled);

    std::unique_ptr<Ui::EditClockDlg> m_ui;
    LedClockPage* m_clock = nullptr;
    PageControls* m_controls;
};
