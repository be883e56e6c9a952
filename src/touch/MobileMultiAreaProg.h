#pragma once

#include "touch/PopAddMenu.h"

#include <QDialog>

#include <memory>

class BottomToolBar;
class ILedObj;
class LedProject;
class LedScreen;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class MobileMultiAreaProg;
}

/// The touch program tree: the programs of the project's first screen with their pages and tick boxes. A
/// tap on a page opens the program editor, a tap on a program its properties; programs are added from
/// templates, ticked ones removed or sent, and a long press deletes a program or a window.
///
/// Items keep only the identifiers of their objects, and the tree is rebuilt after every change of shape.
class MobileMultiAreaProg : public QDialog
{
    Q_OBJECT

public:
    /// The item data role that holds an object's identifier.
    static constexpr int IdRole = Qt::UserRole + 10;

    MobileMultiAreaProg(LedProject* project, QWidget* parent);
    ~MobileMultiAreaProg() override;

private slots:
    void at_addClicked();
    void at_sendClicked();
    void at_removeClicked();
    void at_treeLongPressed(QTreeWidgetItem* item);
    void on_tree_itemClicked(QTreeWidgetItem* item, int column);

private:
    static bool isCheckable(const ILedObj* obj);
    static ILedObj* objectOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* createItem(ILedObj* obj);
    void bindLedObjToTree(QTreeWidgetItem* parent, ILedObj* obj);
    void rebuildTree();
    void updateRemoveEnabled();
    void activate(QTreeWidgetItem* item, ILedObj* obj);
    void openPage(QTreeWidgetItem* item, ILedObj* page);
    void toggleCheck(QTreeWidgetItem* item, ILedObj* obj);
    static void refreshCaption(QTreeWidgetItem* item, const ILedObj* obj);
    void markModified();

    std::unique_ptr<Ui::MobileMultiAreaProg> m_ui;
    LedProject* m_project;
    LedScreen* m_screen = nullptr;
    PopAddMenu m_popAdd;
    QTreeWidgetItem* m_selectItem = nullptr;
    ILedObj* m_selectObj = nullptr;
    BottomToolBar* m_bottomBar;
};
