#pragma once

#include "widgets/touch/TouchCtrlBase.h"

#include <QDateEdit>

/// The date edit of all forms; in touch mode a tap opens three wheels.
class TouchDateEdit : public QDateEdit, public TouchCtrlBase
{
    Q_OBJECT

public:
    explicit TouchDateEdit(QWidget* parent = nullptr);

private:
    void at_pop_trigger();
};
