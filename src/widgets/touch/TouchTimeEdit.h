#pragma once

#include "widgets/touch/TouchCtrlBase.h"

#include <QTimeEdit>

/// The time edit of all forms; in touch mode a tap opens three wheels.
class TouchTimeEdit : public QTimeEdit, public TouchCtrlBase
{
    Q_OBJECT

public:
    explicit TouchTimeEdit(QWidget* parent = nullptr);

private:
    void at_pop_trigger();
};
