#include "widgets/BottomToolBar.h"

#include "app/Str.h"
#include "model/Libstr.h"
#include "widgets/UiHelpers.h"

#include <QTimer>

namespace {

constexpr int AddDelayMs = 100;

} // namespace

BottomToolBar::BottomToolBar(Type type, QWidget* parent)
    : QToolBar(parent)
{
    setObjectName("tb_bottom");
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    if (type == Search) {
        addButton("act_search", str::tr("Search"), ":/image/tool/search", &BottomToolBar::searchClicked);
    } else {
        const QString added = type == Program ? Libstr::tr("Program") : str::tr("Window");
        m_add = addButton("act_add", added, ":/image/tool/addPage", &BottomToolBar::addClicked);
        m_remove =
            addButton("act_remove", tr("Remove"), ":/image/tool/delete", &BottomToolBar::removeClicked);
    }
    addButton("act_send", str::tr("Send"), "next", &BottomToolBar::sendClicked);
}

void BottomToolBar::setAddEnabled(bool enabled)
{
    if (m_add)
        m_add->setEnabled(enabled);
}

void BottomToolBar::setRemoveEnabled(bool enabled)
{
    if (m_remove)
        m_remove->setEnabled(enabled);
}

void BottomToolBar::at_btnAddClicked()
{
    QTimer::singleShot(AddDelayMs, this, &BottomToolBar::addClicked);
}

QAction* BottomToolBar::addButton(const QString& objectName, const QString& text, const QString& iconName,
                                  void (BottomToolBar::*clicked)())
{
    QAction* action = createToolAction(this, text, iconName, text, objectName);
    connect(action, &QAction::triggered, this, clicked);

    // A space on either side centres the button in its share of the bar.
    addToolSpacer(this);
    addAction(action);
    addToolSpacer(this);
    return action;
}
