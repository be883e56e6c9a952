#include "widgets/touch/TouchDateEdit.h"

#include "widgets/touch/PopDateInput.h"

TouchDateEdit::TouchDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    attachHold(this, &TouchDateEdit::at_pop_trigger);
}

void TouchDateEdit::at_pop_trigger()
{
    PopDateInput popup(*this, popupParent());
    popup.setTitleFrom(*this);
    popup.exec();
}
