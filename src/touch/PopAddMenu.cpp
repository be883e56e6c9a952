#include "touch/PopAddMenu.h"

#include "app/Str.h"
#include "app/WndHelper.h"
#include "model/Libstr.h"
#include "screen/LedHelper.h"
#include "widgets/UiHelpers.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

namespace {

/// Ids below this are object types, which have tree icons.
constexpr int FirstTemplateId = 200;

/// What a card without a clock cannot show.
bool needsClock(int id)
{
    switch (id) {
    case static_cast<int>(LedObjType::Clock):
    case static_cast<int>(LedObjType::Date):
    case static_cast<int>(LedObjType::Temper):
    case static_cast<int>(LedObjType::Count):
    case static_cast<int>(ProgramTemplate::TextAndDate):
    case static_cast<int>(ProgramTemplate::TextAndClock):
        return true;
    default:
        return false;
    }
}

} // namespace

int PopAddMenu::Popup(bool programMenu, bool showTimeItems, bool withVideo, QWidget* parent)
{
    QMenu menu(parent ? parent : QApplication::activeWindow());
    fillMenu(menu, programMenu, showTimeItems, withVideo);
    const QAction* chosen = execMenu(menu, QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

void PopAddMenu::fillMenu(QMenu& menu, bool programMenu, bool showTimeItems, bool withVideo)
{
    if (programMenu)
        buildProgramMenu(menu);
    else
        buildPageMenu(menu, withVideo);
    for (QAction* action : menu.actions()) {
        if (needsClock(action->data().toInt()))
            action->setVisible(showTimeItems);
    }
}

void PopAddMenu::buildProgramMenu(QMenu& menu)
{
    const QString plus = " + ";
    addTypeAction(menu, QObject::tr("Program With Animate"), static_cast<int>(ProgramTemplate::Animate));
    addTypeAction(menu, QObject::tr("Program With Text"), static_cast<int>(ProgramTemplate::Text));
    addTypeAction(menu, Libstr::tr("Text") + plus + Libstr::tr("Date"),
                  static_cast<int>(ProgramTemplate::TextAndDate));
    addTypeAction(menu, Libstr::tr("Text") + plus + Libstr::tr("Clock"),
                  static_cast<int>(ProgramTemplate::TextAndClock));
}

void PopAddMenu::buildPageMenu(QMenu& menu, bool withVideo)
{
    addTypeAction(menu, str::tr("Text"), static_cast<int>(LedObjType::Text));
    addTypeAction(menu, Libstr::tr("Image"), static_cast<int>(LedObjType::Image));
    if (withVideo)
        addTypeAction(menu, Libstr::tr("Video"), static_cast<int>(LedObjType::Video));
    addTypeAction(menu, QObject::tr("DateTime"), static_cast<int>(LedObjType::Date));
    addTypeAction(menu, Libstr::tr("Clock"), static_cast<int>(LedObjType::Clock));
    addTypeAction(menu, Libstr::tr("Animate"), static_cast<int>(LedObjType::Animate));
    addTypeAction(menu, Libstr::tr("Temper"), static_cast<int>(LedObjType::Temper));
    addTypeAction(menu, Libstr::tr("Count"), static_cast<int>(LedObjType::Count));
}

void PopAddMenu::addTypeAction(QMenu& menu, const QString& text, int type)
{
    QAction* action = menu.addAction(text);
    action->setData(type);
    if (type < FirstTemplateId)
        action->setIcon(uiIcon(LedHelper::ledObjIco(static_cast<LedObjType>(type))));
}
