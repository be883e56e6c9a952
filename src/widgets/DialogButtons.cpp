#include "widgets/DialogButtons.h"

#include "app/Str.h"
#include "app/WndHelper.h"

#include <QAbstractButton>

void setUpOkCancel(QAbstractButton* ok, QAbstractButton* cancel)
{
    ok->setText(str::tr("OK"));
    ok->setIcon(uiIcon("ok"));
    ok->setIconSize(getIconSize());
    cancel->setText(str::tr("Cancel"));
    cancel->setIcon(uiIcon("cancel"));
    cancel->setIconSize(getIconSize());
}
