#include "touch/MobileMultiAreaProg.h"

#include "app/Log.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "mainwin/DlgProgress.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"
#include "props/ProgramPropertyDlg.h"
#include "screen/LedScreen.h"
#include "touch/MobileMultiAreaPage.h"
#include "ui_MobileMultiAreaProg.h"
#include "widgets/BottomToolBar.h"
#include "widgets/CommandResult.h"
#include "widgets/LedHelperUi.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Overlay.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"
#include "widgets/touch/CheckCellDelegate.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>

namespace {

constexpr int CaptionColumn = 0;
constexpr int CheckColumn = 1;

/// The object that the tree shows for a child: a window that is no more than its page is shown as the page.
ILedObj* shownObject(ILedObj* child)
{
    return child->isFrontend() ? child : child->child(0);
}

} // namespace

MobileMultiAreaProg::MobileMultiAreaProg(LedProject* project, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MobileMultiAreaProg>())
    , m_project(project)
{
    m_ui->setupUi(this);
    resizeForMobile(this);
    m_ui->h_top->addWidget(new TopBar(false, str::tr("Program Edit"), this));

    QTreeWidget* tree = m_ui->tree;
    tree->header()->hide();
    tree->setIconSize(getIconSize());
    tree->header()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(CheckColumn, QHeaderView::Fixed);
    tree->setColumnWidth(CheckColumn, getTouchTargetSize());
    tree->setItemDelegateForColumn(CheckColumn, new CheckCellDelegate(tree));
    initTouchScroll(tree);

    m_bottomBar = new BottomToolBar(BottomToolBar::Program, this);
    m_ui->h_bottom->addWidget(m_bottomBar);
    // Each command runs once the tool bar has finished with its click.
    connect(m_bottomBar, &BottomToolBar::addClicked, this, &MobileMultiAreaProg::at_addClicked,
            Qt::QueuedConnection);
    connect(m_bottomBar, &BottomToolBar::sendClicked, this, &MobileMultiAreaProg::at_sendClicked,
            Qt::QueuedConnection);
    connect(m_bottomBar, &BottomToolBar::removeClicked, this, &MobileMultiAreaProg::at_removeClicked,
            Qt::QueuedConnection);

    ILedObj* group = m_project ? m_project->child(0) : nullptr;
    m_screen = group ? dynamic_cast<LedScreen*>(group->child(0)) : nullptr;
    if (!m_screen)
        logFormat(LogError, "MobileMultiAreaProg: the project has no screen");

    if (m_screen) {
        LedHelper::removeEmptyObjects(*m_screen);
        for (LedProgram* program : m_screen->children<LedProgram>())
            program->fitWindows();
        m_screen->prepare(true, false);
    }
    rebuildTree();

    connect(m_ui->tree, &LongPressTree::mouseLongPressed, this, &MobileMultiAreaProg::at_treeLongPressed);
    m_ui->lb_tip->hide();

    if (m_screen)
        LedHelper::prepareBackgrounds(*m_screen);
}

MobileMultiAreaProg::~MobileMultiAreaProg() = default;

bool MobileMultiAreaProg::isCheckable(const ILedObj* obj)
{
    return obj && (obj->getType() == LedObjType::Screen || obj->getType() == LedObjType::Program);
}

ILedObj* MobileMultiAreaProg::objectOf(const QTreeWidgetItem* item)
{
    return item ? ILedObj::findById(item->data(CaptionColumn, IdRole).toString()) : nullptr;
}

QTreeWidgetItem* MobileMultiAreaProg::createItem(ILedObj* obj)
{
    if (!obj)
        return nullptr;
    auto* item = new QTreeWidgetItem;
    const QString caption = obj->getDisplayName();
    item->setText(CaptionColumn,
                  caption.isEmpty() ? QString("No Name=%1").arg(static_cast<int>(obj->getType())) : caption);
    if (const QString icon = LedHelper::ledObjIco(obj->getType()); !icon.isEmpty())
        item->setIcon(CaptionColumn, uiIcon(icon));
    item->setData(CaptionColumn, IdRole, obj->getId());
    // Rows a finger can hit.
    item->setSizeHint(CaptionColumn, QSize(0, getTouchTargetSize()));
    if (isCheckable(obj)) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(CheckColumn, obj->isSelected() ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

void MobileMultiAreaProg::bindLedObjToTree(QTreeWidgetItem* parent, ILedObj* obj)
{
    for (int i = 0; i < obj->childCount(); ++i) {
        ILedObj* shown = shownObject(obj->child(i));
        if (!shown) {
            logFormat(LogError,
                      "MobileMultiAreaProg::bindLedObjToTree, a sub object is null, index=%d, obj='%s'", i,
                      qUtf8Printable(obj->getName()));
            continue;
        }
        QTreeWidgetItem* item = createItem(shown);
        parent->addChild(item);
        if (shown == m_selectObj)
            m_selectItem = item;
        if (shown->childCount() > 0)
            bindLedObjToTree(item, shown);
    }
}

void MobileMultiAreaProg::rebuildTree()
{
    QTreeWidget* tree = m_ui->tree;
    tree->clear();
    if (ILedObj* group = m_project ? m_project->child(0) : nullptr) {
        for (ILedObj* screen : group->children()) {
            QTreeWidgetItem* item = createItem(screen);
            tree->addTopLevelItem(item);
            bindLedObjToTree(item, screen);
        }
    }
    tree->expandAll();
    updateRemoveEnabled();
}

void MobileMultiAreaProg::updateRemoveEnabled()
{
    m_bottomBar->setRemoveEnabled(m_screen && LedHelper::hasSelectedChild(*m_screen));
}

void MobileMultiAreaProg::markModified()
{
    if (m_project)
        m_project->setModified();
}

void MobileMultiAreaProg::on_tree_itemClicked(QTreeWidgetItem* item, int column)
{
    ILedObj* obj = objectOf(item);
    if (!obj) {
        logFormat(LogWarning, "MobileMultiAreaProg::on_tree_itemClicked, user data is null.");
        return;
    }
    if (column == CaptionColumn)
        activate(item, obj);
    else if (column == CheckColumn)
        toggleCheck(item, obj);
}

void MobileMultiAreaProg::activate(QTreeWidgetItem* item, ILedObj* obj)
{
    if (!obj->isContainer()) {
        openPage(item, obj);
        return;
    }
    if (obj->getType() != LedObjType::Program)
        return;
    auto* program = dynamic_cast<LedProgram*>(obj);
    if (!program) {
        logFormat(LogError, "MobileMultiAreaProg::on_tree_itemClicked, program is null.");
        return;
    }
    {
        ProgramPropertyDlg dialog(program, this);
        // The tabs write into the program as the user goes; whatever they changed is to be saved.
        connect(&dialog, &ProgramPropertyDlg::programPropertyChanged, this,
                &MobileMultiAreaProg::markModified);
        dialog.exec();
    }
    program->fitWindows();
    refreshCaption(item, program);
}

void MobileMultiAreaProg::openPage(QTreeWidgetItem* item, ILedObj* page)
{
    const QString pageId = page->getId();
    bool treeChanged = false;
    int result = 0;
    {
        MobileMultiAreaPage editor(static_cast<LedPage*>(page), this);
        result = editor.exec();
        treeChanged = editor.isTreeChanged();
    }
    // The editor may have deleted the page together with its window.
    page = ILedObj::findById(pageId);
    if (result == MobileMultiAreaPage::RemoveProgram && m_screen && m_screen->childCount() > 1) {
        if (LedProgram* program = page ? page->getProgram() : nullptr) {
            m_screen->deleteChild(program);
            markModified();
        }
        treeChanged = true;
    }
    if (treeChanged || !page)
        rebuildTree();
    else
        refreshCaption(item, page);
}

void MobileMultiAreaProg::refreshCaption(QTreeWidgetItem* item, const ILedObj* obj)
{
    if (obj->getDisplayName() != item->text(CaptionColumn))
        item->setText(CaptionColumn, obj->getDisplayName());
}

void MobileMultiAreaProg::toggleCheck(QTreeWidgetItem* item, ILedObj* obj)
{
    if (!isCheckable(obj))
        return;
    const bool checked = item->checkState(CheckColumn) == Qt::Checked;
    if (obj->getType() == LedObjType::Screen) {
        LedHelper::checkChildren(*obj, checked, *item, CheckColumn);
    } else {
        obj->setSelected(checked);
        item->setCheckState(CheckColumn, checked ? Qt::Checked : Qt::Unchecked);
    }
    // What is ticked is what a send takes, and is kept with the project.
    markModified();
    updateRemoveEnabled();
}

void MobileMultiAreaProg::at_addClicked()
{
    if (!m_screen)
        return;
    const int id = m_popAdd.Popup(true, m_screen->hasClock(), false, this);
    if (id == 0)
        return;

    const LedProgram* program = LedHelper::addProgram(*m_screen, static_cast<ProgramTemplate>(id), -1);
    m_selectObj = nullptr;
    m_selectItem = nullptr;
    if (program && program->childCount() > 0) {
        markModified();
        if (ILedObj* page = program->window(0)->child(0))
            m_selectObj = page;
        rebuildTree();
    }
    QTreeWidgetItem* item = m_selectItem;
    m_selectObj = nullptr;
    m_selectItem = nullptr;
    if (item) {
        m_ui->tree->setCurrentItem(item);
        on_tree_itemClicked(item, CaptionColumn);
    }
}

void MobileMultiAreaProg::at_removeClicked()
{
    if (!m_screen)
        return;
    QStringList names;
    for (const ILedObj* program : m_screen->children()) {
        if (program->isSelected())
            names << program->getName();
    }
    if (names.isEmpty()) {
        logFormat(LogWarning, "no program selected for remove");
        return;
    }
    if (questionBox(this, QString(), str::tr("Do you want to delete \"%1\" ?").arg(names.join(';')))
        != QMessageBox::Yes)
        return;

    for (int i = m_screen->childCount() - 1; i >= 0; --i) {
        const ILedObj* program = m_screen->child(i);
        if (program->isSelected())
            m_screen->deleteChild(program);
    }
    markModified();
    rebuildTree();
}

void MobileMultiAreaProg::at_treeLongPressed(QTreeWidgetItem* item)
{
    ILedObj* obj = objectOf(item);
    if (!obj) {
        logFormat(LogWarning, "MobileMultiAreaProg::at_treeLongPressed, user data is null.");
        return;
    }
    ILedObj* target = nullptr;
    QString name;
    if (!obj->isContainer()) {
        LedProgram* program = obj->getProgram();
        if (!program)
            return;
        // The last window goes with its program.
        if (program->childCount() < 2) {
            target = program;
            name = program->getName();
        } else {
            target = obj->getParent();
            name = obj->getName();
        }
    } else if (obj->getType() == LedObjType::Program) {
        target = obj;
        name = obj->getName();
    }
    if (!target || !target->getParent())
        return;

    // The menu's own loop may let the object go meanwhile, so it is found again afterwards.
    const QString targetId = target->getId();
    QMenu menu(this);
    menu.addAction(uiIcon("delete"), str::tr("Delete") + " \"" + QString(name).replace('&', "&&") + '"');
    // The menu stands above the finger.
    menu.ensurePolished();
    const QSize size = menu.sizeHint();
    if (!execMenu(menu, QCursor::pos() - QPoint(size.width() / 2, size.height())))
        return;

    if (ILedObj* still = ILedObj::findById(targetId); still && still->getParent()) {
        still->getParent()->deleteChild(still);
        markModified();
    }
    rebuildTree();
}

void MobileMultiAreaProg::at_sendClicked()
{
    if (!m_screen)
        return;
    if (!LedHelper::reachCard(this, *m_screen))
        return;
    if (!LedHelper::hasSelectedChild(*m_screen)) {
        if (QTreeWidgetItem* screenItem = m_ui->tree->topLevelItem(0)) {
            screenItem->setCheckState(CheckColumn, Qt::Checked);
            LedHelper::checkChildren(*m_screen, true, *screenItem, CheckColumn);
        }
        markModified();
        updateRemoveEnabled();
    }
    if (!checkDeviceCompat(m_screen->getXDataMap(), this))
        return;

    DlgProgress progress(*m_screen, MODE_SEND, this, false);
    execWithOverlay(&progress);
}
