#pragma once

#include "hwsetup/smart/SmartBaseDlg.h"

#include <memory>

namespace Ui {
class SetupRowsDlg;
}

/// The wizard page that asks how many rows one group of RGB data lines drives.
class SetupRowsDlg : public SmartBaseDlg
{
    Q_OBJECT

public:
    explicit SetupRowsDlg(LedScreen& screen, QWidget* parent = nullptr);
    ~SetupRowsDlg() override;

    int getRows() const;

private:
    std::unique_ptr<Ui::SetupRowsDlg> m_ui;
};
