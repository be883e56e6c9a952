#include "widgets/touch/TouchTimeEdit.h"

#include "widgets/touch/PopTimeInput.h"

TouchTimeEdit::TouchTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    attachHold(this, &TouchTimeEdit::at_pop_trigger);
}

void TouchTimeEdit::at_pop_trigger()
{
    PopTimeInput popup(*this, popupParent());
    popup.setTitleFrom(*this);
    popup.exec();
}
