#pragma once

#include "widgets/touch/TouchCtrlBase.h"

#include <QComboBox>

/// The combo box of all forms. Its list scrolls by dragging and is wide enough for its items; in touch
/// mode a tap opens a wheel instead.
class TouchCombo : public QComboBox, public TouchCtrlBase
{
    Q_OBJECT

public:
    explicit TouchCombo(QWidget* parent = nullptr);

    void showPopup() override;

private:
    void at_pop_trigger();

    bool m_listPrepared = false;
};

/// Widens the drop-down list so that no item is cut off.
void adjustComboListWidth(QComboBox* combo);
