#pragma once

#include "editors/EditDlg.h"

#include <memory>

namespace Ui {
class EffectDlg;
}

/// Chooses how a page enters and leaves its window: the effect, its speed, the hold time, the exit and the
/// step.
class EffectDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EffectDlg(QWidget* parent);
    ~EffectDlg() override;

    void readPageContent() override;

private:
    std::unique_ptr<Ui::EffectDlg> m_ui;
};
