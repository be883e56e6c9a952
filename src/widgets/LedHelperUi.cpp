#include "widgets/LedHelperUi.h"

#include "app/Log.h"
#include "app/Str.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "model/XorFile.h"
#include "props/catalog/ResHelper.h"
#include "screen/LedScreen.h"
#include "widgets/CommandResult.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QCursor>
#include <QMenu>
#include <QTreeWidgetItem>

namespace {

LedHelper::SendRunner& sendRunner()
{
    static LedHelper::SendRunner runner;
    return runner;
}

} // namespace

QImage LedHelper::getBorderPreview(const LedProgram& program)
{
    if (!program.isBorderEnabled())
        return {};
    const ResInfo info =
        ResHelper::resInfo(ResType::ProgramBorder, program.getBorderFrom(), program.getBorderName());
    return info.path.isEmpty() ? QImage() : readXorImage(info.path, info.enc);
}

void LedHelper::checkChildren(ILedObj& object, bool checked, QTreeWidgetItem& item, int column)
{
    if (item.childCount() < object.childCount())
        logFormat(LogError, "tree.child %d != obj.count %d", item.childCount(), object.childCount());

    for (int i = 0; i < qMin(item.childCount(), object.childCount()); ++i) {
        object.child(i)->setSelected(checked);
        item.child(i)->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
    }
}

int LedHelper::popupWindowMenu(const LedProgram& program, QWidget* parent)
{
    QMenu menu(parent);
    for (int i = 0; i < program.childCount(); ++i) {
        // A single "&" would mark a shortcut.
        if (const LedPage* page = program.window(i)->page(0))
            addMenuAction(&menu, page->getDisplayName().replace('&', "&&"), i);
    }
    const QAction* chosen = execMenu(menu, QCursor::pos());
    return chosen ? chosen->data().toInt() : -1;
}

bool LedHelper::reachCard(QWidget* parent, LedScreen& screen)
{
    if (screen.cmdReadVersion(false))
        return true;
    messageBox(false, parent, str::tr("Error"), str::tr("Can't connect to controller."));
    return false;
}

void LedHelper::setSendRunner(SendRunner runner)
{
    sendRunner() = std::move(runner);
}

void LedHelper::sendOneProgram(QWidget* parent, LedScreen& screen, const LedProgram& program)
{
    Q_ASSERT(sendRunner());
    if (!reachCard(parent, screen) || !checkDeviceCompat(screen.getXDataMap(), parent))
        return;

    const QStringList selection = selectedChildIds(screen);
    restoreSelection(screen, {program.getId()});
    sendRunner()(parent, screen);
    restoreSelection(screen, selection);
}
