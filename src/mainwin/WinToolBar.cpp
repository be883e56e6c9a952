#include "mainwin/WinToolBar.h"

#include "app/Str.h"
#include "model/Libstr.h"
#include "screen/LedScreen.h"
#include "widgets/UiHelpers.h"

#include <QCoreApplication>

namespace {

using Signal = void (WinToolBar::*)();

/// One tool. An object tool is named by its type word in the model's context and offers to add that object.
struct Tool
{
    const char* objectName;
    const char* context;
    const char* text;
    /// Empty for an object tool.
    const char* toolTip;
    const char* icon;
    Signal signal;
    bool separatorAfter;
    /// Whether the dialog that it opens is part of the program.
    bool available;
};

constexpr char Str[] = "str";
constexpr char Model[] = "Libstr";

// clang-format off
const Tool Tools[] = {
    {"act_search", Str, QT_TRANSLATE_NOOP("str", "Search"), QT_TRANSLATE_NOOP("str", "Search"), ":/image/tool/search", &WinToolBar::searchClicked, true, true},
    {"act_add_prog", Model, QT_TRANSLATE_NOOP("Libstr", "Program"), "", ":/image/tree/program", &WinToolBar::addProgClicked, true, true},
    {"act_add_text", Model, QT_TRANSLATE_NOOP("Libstr", "Text"), "", ":/image/tree/text", &WinToolBar::addTextClicked, false, true},
    {"act_add_clock", Model, QT_TRANSLATE_NOOP("Libstr", "Clock"), "", ":/image/tree/clock", &WinToolBar::addClockClicked, false, true},
    {"act_add_time", Model, QT_TRANSLATE_NOOP("Libstr", "Date"), "", ":/image/tree/date", &WinToolBar::addTimeClicked, false, true},
    {"act_add_image", Model, QT_TRANSLATE_NOOP("Libstr", "Image"), "", ":/image/tree/img", &WinToolBar::addImageClicked, false, true},
    {"act_add_video", Model, QT_TRANSLATE_NOOP("Libstr", "Video"), "", ":/image/tree/video", &WinToolBar::addVideoClicked, false, true},
    {"act_add_animate", Model, QT_TRANSLATE_NOOP("Libstr", "Animate"), "", ":/image/tree/animate", &WinToolBar::addAnimateClicked, false, true},
    {"act_add_table", Model, QT_TRANSLATE_NOOP("Libstr", "Table"), "", ":/image/tree/sheet", &WinToolBar::addTableClicked, false, true},
    {"act_add_temp", Model, QT_TRANSLATE_NOOP("Libstr", "Temper"), "", ":/image/tree/temper", &WinToolBar::addTempClicked, false, true},
    {"act_add_countdown", Model, QT_TRANSLATE_NOOP("Libstr", "Count"), "", ":/image/tree/countdown", &WinToolBar::addCountdownClicked, false, true},
    {"act_add_window", Model, QT_TRANSLATE_NOOP("Libstr", "Window"), "", ":/image/tree/wnd", &WinToolBar::addWindowClicked, false, true},
    {"act_remove", Str, QT_TRANSLATE_NOOP("str", "Delete"), QT_TRANSLATE_NOOP("str", "Delete the current object."), ":/image/tool/delete", &WinToolBar::removeClicked, true, true},
    {"act_sync", Str, QT_TRANSLATE_NOOP("str", "Sync Time"), QT_TRANSLATE_NOOP("str", "Sync Time"), ":/ui/clock", &WinToolBar::syncClicked, false, true},
    {"act_on_off", Str, QT_TRANSLATE_NOOP("str", "Turn"), QT_TRANSLATE_NOOP("str", "Turn On/Off"), ":/ui/sleep", &WinToolBar::turnOnOffClicked, false, true},
    {"act_brightness", Str, QT_TRANSLATE_NOOP("str", "Brig"), QT_TRANSLATE_NOOP("str", "Adjust Brightness"), ":/ui/light", &WinToolBar::brightClicked, true, true},
    {"act_data", Str, QT_TRANSLATE_NOOP("str", "Exp"), QT_TRANSLATE_NOOP("str", "Export to USB(*.qzu)..."), ":/image/tool/usb", &WinToolBar::dataClicked, false, true},
    {"act_send", Str, QT_TRANSLATE_NOOP("str", "Send"), QT_TRANSLATE_NOOP("str", "Send"), ":/ui/next", &WinToolBar::sendClicked, false, true},
};
// clang-format on

} // namespace

WinToolBar::WinToolBar(QWidget* parent)
    : QToolBar(parent)
{
    setObjectName("tb_win");
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    createActions();
}

void WinToolBar::createActions()
{
    clear();
    for (QAction* old : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (old->objectName().startsWith("act_"))
            delete old;
    }

    QAction** const members[] = {&m_search,       &m_addProg,   &m_addText,    &m_addClock, &m_addTime,
                                 &m_addImage,     &m_addVideo,  &m_addAnimate, &m_addTable, &m_addTemp,
                                 &m_addCountdown, &m_addWindow, &m_remove,     &m_sync,     &m_onOff,
                                 &m_brightness,   &m_data,      &m_send};
    static_assert(std::size(members) == std::size(Tools));

    for (size_t i = 0; i < std::size(Tools); ++i) {
        const Tool& tool = Tools[i];
        const QString text = QCoreApplication::translate(tool.context, tool.text);
        const QString toolTip =
            *tool.toolTip ? QCoreApplication::translate(tool.context, tool.toolTip) : str::tr("Add ") + text;
        QAction* action = createToolAction(this, text, tool.icon, toolTip, tool.objectName);
        action->setEnabled(tool.available);
        connect(action, &QAction::triggered, this, tool.signal);
        addAction(action);
        if (tool.separatorAfter)
            addSeparator();
        *members[i] = action;
    }
}

void WinToolBar::applyCard(const LedScreen& screen)
{
    for (QAction* clockPage : {m_addTime, m_addTemp, m_addCountdown})
        clockPage->setEnabled(screen.hasClock());
    m_addVideo->setEnabled(screen.isFullColorCard());
    m_send->setEnabled(!screen.hasGprs());
    m_data->setEnabled(!screen.hasGprs());
}
