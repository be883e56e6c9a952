// The project tree of the main window: its items, the clicks, keys and ticks on them, its context menu, and
// deleting the current object.

#include "app/Log.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "mainwin/MainWindow.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedGroup.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "model/Libstr.h"
#include "pages/table/LedTablePage.h"
#include "screen/LedHelper.h"
#include "screen/LedScreen.h"
#include "widgets/UiHelpers.h"

#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

namespace {

/// Where an item keeps the identifier of its object.
constexpr int IdRole = Qt::UserRole + 10;

ILedObj* objectOf(const QTreeWidgetItem* item)
{
    return item ? ILedObj::findById(item->data(0, IdRole).toString()) : nullptr;
}

bool hasTick(LedObjType type)
{
    return type == LedObjType::Screen || type == LedObjType::Program;
}

QString captionOf(const ILedObj& object)
{
    const QString name = object.getDisplayName();
    return name.isEmpty() ? QString("No Name=%1").arg(static_cast<int>(object.getType())) : name;
}

/// The object that stands in the tree for \a child: a window made together with its page is shown as it.
const ILedObj* shownAs(const ILedObj* child)
{
    return child && !child->isFrontend() ? child->child(0) : child;
}

} // namespace

LedGroup* MainWindow::firstGroup() const
{
    return dynamic_cast<LedGroup*>(m_project.child(0));
}

void MainWindow::connectTreeAndView()
{
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &MainWindow::at_tree_currentItemChanged);
    connect(m_tree, &QTreeWidget::itemChanged, this, &MainWindow::at_tree_itemChanged);
    connect(m_screenWnd, &ScreenWnd::windowSelected, this, &MainWindow::at_windowSelected);
    connect(m_screenWnd, &ScreenWnd::posChanged, this, &MainWindow::at_designPosChanged);
}

QTreeWidgetItem* MainWindow::createTreeItem(const ILedObj* object) const
{
    if (!object)
        return nullptr;
    auto* item = new QTreeWidgetItem;
    item->setText(0, captionOf(*object));
    if (const QString icon = LedHelper::ledObjIco(object->getType()); !icon.isEmpty())
        item->setIcon(0, QIcon(uiIconPath(icon)));
    item->setData(0, IdRole, object->getId());
    if (hasTick(object->getType())) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, object->isSelected() ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

void MainWindow::bindLedObjToTree(QTreeWidgetItem* parent, const ILedObj* object)
{
    for (int i = 0; i < object->childCount(); ++i) {
        const ILedObj* child = shownAs(object->child(i));
        if (!child) {
            logFormat(LogError, "MainWindow::bindLedObjToTree, a sub object is null, index=%d, obj='%s'", i,
                      qUtf8Printable(object->getName()));
            continue;
        }
        QTreeWidgetItem* item = createTreeItem(child);
        parent->addChild(item);
        if (child == m_curObj)
            m_curItem = item;
        if (child->childCount() > 0)
            bindLedObjToTree(item, child);
    }
}

void MainWindow::refreshTree(QTreeWidget* tree, const ILedObj* group)
{
    // Building the tree is no choice of the user's: it must not reach the slots that follow one.
    const QSignalBlocker blocker(tree);
    m_curItem = nullptr;
    m_tickToggled = nullptr;
    tree->clear();
    if (!group)
        return;
    for (const ILedObj* screen : group->children()) {
        QTreeWidgetItem* item = createTreeItem(screen);
        tree->addTopLevelItem(item);
        if (screen == m_curObj)
            m_curItem = item;
        bindLedObjToTree(item, screen);
    }
    tree->expandAll();
    if (m_curItem)
        tree->setCurrentItem(m_curItem);
}

void MainWindow::selectTreeItemOf(const ILedObj* object)
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if (objectOf(*it) == object) {
            m_curItem = *it;
            m_curObj = objectOf(*it);
            m_tree->setCurrentItem(m_curItem);
            return;
        }
    }
}

void MainWindow::setCurrentCaption()
{
    if (m_curItem && m_curObj) {
        const QSignalBlocker blocker(m_tree);
        m_curItem->setText(0, captionOf(*m_curObj));
    }
}

void MainWindow::at_tree_itemClicked(QTreeWidgetItem* item, int column)
{
    ILedObj* object = objectOf(item);
    if (!object) {
        logFormat(LogWarning, "MainWindow::on_tree_itemClicked, user data is null.");
        return;
    }
    if (item == std::exchange(m_tickToggled, nullptr)) {
        // A click on the tick changes nothing else, so the highlight goes back to the current object.
        if (m_curItem && m_curItem != item)
            m_tree->setCurrentItem(m_curItem);
        return;
    }
    if (hasTick(object->getType())) {
        const bool checked = item->checkState(0) == Qt::Checked;
        if (checked != object->isSelected()) {
            object->setSelected(checked);
            return;
        }
    }
    if (item == m_curItem)
        return;
    m_curItem = item;
    m_curObj = object;
    if (column == 0)
        loadObjectLayout(object);
}

void MainWindow::at_tree_currentItemChanged(QTreeWidgetItem* current)
{
    // A mouse press makes an item current before it is known whether the click is meant for its tick; the
    // click itself decides. The keys, though, are followed at once.
    if (!current || current == m_curItem || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    if (ILedObj* object = objectOf(current)) {
        m_curItem = current;
        m_curObj = object;
        loadObjectLayout(object);
    }
}

void MainWindow::at_tree_itemChanged(QTreeWidgetItem* item, int column)
{
    ILedObj* object = objectOf(item);
    if (column != 0 || !object || !hasTick(object->getType()))
        return;
    const bool checked = item->checkState(0) == Qt::Checked;
    if (checked == object->isSelected())
        return;
    object->setSelected(checked);
    markModified();
    m_tickToggled = item;
    // Space toggles without a click; a click that follows later must not be taken for this one.
    QTimer::singleShot(0, this, [this] { m_tickToggled = nullptr; });
}

void MainWindow::at_tree_customContextMenuRequested(QPoint pos)
{
    QTreeWidgetItem* item = m_tree->itemAt(pos);
    if (ILedObj* object = objectOf(item)) {
        m_curItem = item;
        m_curObj = object;
        m_tree->setCurrentItem(item);
        loadObjectLayout(object);
    }

    struct Entry
    {
        const char* name;
        QString text;
        QString tip;
        bool enabled;
        void (MainWindow::*slot)();
    };
    const LedObjType current = m_curObj ? m_curObj->getType() : LedObjType::Group;
    const QString add = str::tr("Add ");
    const Entry entries[] = {
        {"delete_obj", str::tr("Delete"), str::tr("Delete the current object."), true,
         &MainWindow::at_delete_obj},
        {"add_prog", add + Libstr::tr("Program"), {}, true, &MainWindow::at_add_program},
        {"insert_prog", str::tr("Insert ") + Libstr::tr("Program"), {}, true, &MainWindow::at_insert_program},
        {"add_wnd", add + Libstr::tr("Window"), {}, true, &MainWindow::at_add_window},
        {"add_video", add + Libstr::tr("Video"), {}, true, &MainWindow::at_add_video},
        {"add_text", add + Libstr::tr("Text"), {}, true, &MainWindow::at_add_text},
        {"add_image", add + Libstr::tr("Image"), {}, true, &MainWindow::at_add_image},
        {"add_clock", add + Libstr::tr("Clock"), {}, true, &MainWindow::at_add_clock},
        {"add_time", add + Libstr::tr("Date"), {}, true, &MainWindow::at_add_time},
        {"copy", str::tr("Copy"), str::tr("Copy"), current == LedObjType::Program,
         &MainWindow::at_context_menu_click},
        {"paste", str::tr("Paste"), str::tr("Paste"), m_clipboard != nullptr,
         &MainWindow::at_context_menu_click},
        {"move_up", "↑ " + str::tr("Move Up"), str::tr("Move Up"), current != LedObjType::Screen,
         &MainWindow::at_context_menu_click},
        {"move_down", "↓ " + str::tr("Move Down"), str::tr("Move Down"), current != LedObjType::Screen,
         &MainWindow::at_context_menu_click},
        {"all_select", "√ " + str::tr("Select All"), str::tr("Select All"), true,
         &MainWindow::at_context_menu_click},
        {"un_all_select", "□ " + str::tr("Unselect All"), str::tr("Unselect All"), true,
         &MainWindow::at_context_menu_click},
    };

    QMenu menu(m_tree);
    for (const Entry& entry : entries) {
        QAction* action =
            createAction(&menu, entry.text, entry.tip.isEmpty() ? entry.text : entry.tip, entry.name);
        action->setEnabled(entry.enabled);
        connect(action, &QAction::triggered, this, entry.slot);
        menu.addAction(action);
    }
    menu.exec(QCursor::pos());
}

void MainWindow::moveCurrent(bool up)
{
    ILedObj* moved = m_curObj;
    if (!moved || moved->getType() == LedObjType::Screen)
        return;
    // A page whose window was made with it stands for that window.
    if (!moved->isContainer() && !moved->getParent()->isFrontend())
        moved = moved->getParent();
    ILedObj* parent = moved->getParent();
    if (up)
        parent->moveChildUp(moved);
    else
        parent->moveChildDown(moved);
    markModified();
    m_screenWnd->refresh();
    followScreenView();
}

void MainWindow::at_context_menu_click()
{
    const QString command = sender() ? sender()->objectName() : QString();
    if (command == "copy") {
        if (m_prog)
            m_clipboard = cloneOf(*m_prog);
    } else if (command == "paste") {
        if (m_clipboard && m_screen) {
            m_screen->appendChild(std::move(m_clipboard));
            markModified();
        }
        m_clipboard.reset();
    } else if (command == "move_up" || command == "move_down") {
        moveCurrent(command == "move_up");
    } else if (command == "all_select" || command == "un_all_select") {
        if (m_screen) {
            for (ILedObj* program : m_screen->children())
                program->setSelected(command == "all_select");
            markModified();
        }
    }
    refreshTree(m_tree, firstGroup());
}

void MainWindow::deleteCurrentPage(LedPage& page)
{
    LedWindow* window = page.getWindow();
    LedProgram* program = window->getProgram();
    // The workbook stays: saved projects may still name it.
    if (auto* table = dynamic_cast<LedTablePage*>(&page))
        table->detachTable();
    m_page = nullptr;
    window->deleteChild(&page);
    if (window->isFrontend()) {
        m_curObj = window;
        m_screenWnd->refresh();
        loadWindowLayout(window);
        return;
    }
    m_wnd = nullptr;
    program->deleteChild(window);
    m_curObj = program;
    m_screenWnd->refresh();
    loadProgramLayout(program);
}

void MainWindow::at_delete_obj()
{
    if (!m_curObj)
        return;
    LedGroup* group = firstGroup();
    if (m_curObj->getType() == LedObjType::Screen && group && group->childCount() == 1)
        return;

    // The panel's editors point at the objects; they let go before any object dies. The screen view follows
    // its objects by identifier and is refreshed afterwards.
    removeAll(m_panelLayout);
    ILedObj* doomed = std::exchange(m_curObj, nullptr);
    switch (doomed->getType()) {
    case LedObjType::Window: {
        LedProgram* program = doomed->getProgram();
        m_wnd = nullptr;
        program->deleteChild(doomed);
        m_curObj = program;
        m_screenWnd->refresh();
        loadProgramLayout(program);
        break;
    }
    case LedObjType::Program: {
        LedScreen* screen = doomed->getScreen();
        m_prog = nullptr;
        m_wnd = nullptr;
        screen->deleteChild(doomed);
        m_curObj = screen;
        m_screenWnd->refresh();
        loadScreenLayout(screen);
        break;
    }
    case LedObjType::Screen: {
        m_screen = nullptr;
        m_prog = nullptr;
        m_wnd = nullptr;
        group->deleteChild(doomed);
        auto* first = static_cast<LedScreen*>(group->child(0));
        m_curObj = first;
        loadScreenLayout(first);
        break;
    }
    default:
        if (auto* page = dynamic_cast<LedPage*>(doomed))
            deleteCurrentPage(*page);
        break;
    }
    markModified();
    refreshTree(m_tree, group);
    selectTreeItemOf(m_curObj);
}
