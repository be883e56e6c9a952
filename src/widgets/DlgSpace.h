#pragma once

#include "widgets/ToolPopupDlg.h"

#include <memory>

class QAbstractButton;
class QLabel;
class QSlider;

namespace Ui {
class DlgSpace;
}

/// Two sliders for the character and line spacing of a text, where 100 is normal.
class DlgSpace : public ToolPopupDlg
{
    Q_OBJECT

public:
    DlgSpace(int charSpace, int lineSpace, QWidget* parent);
    ~DlgSpace() override;

signals:
    void spaceChanged(int charSpace, int lineSpace);

private:
    void setUpRow(int space, QSlider* slider, QLabel* label, QAbstractButton* minus, QAbstractButton* plus);
    void at_valueChanged();

    std::unique_ptr<Ui::DlgSpace> m_ui;
};
