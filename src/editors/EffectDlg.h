#pragma once

#include "editors/EditDlg.h"

#include <memory>

namespace Ui {
class EffectDlg;
}

/// Chooses how a page comes onto its window on the card: the entry effect, its speed and the hold time.
///
/// The exit effect and the step have rows in the form but stay hidden: pages keep what their file says.
class EffectDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EffectDlg(QWidget* parent);
    ~EffectDlg() override;

    /// Takes any page; the effect belongs to the base class.
    void readPageContent() override;

private slots:
    void on_cmb_action_activated(int index);
    void on_cmb_speed_activated(int index);
    void on_num_hold_valueChanged(int value);

private:
    std::unique_ptr<Ui::EffectDlg> m_ui;
};
