#pragma once

#include <QToolBar>

/// The row of large buttons at the bottom of a touch editor.
class BottomToolBar : public QToolBar
{
    Q_OBJECT

public:
    enum Type {
        Program, ///< add a program, remove, send
        Window,  ///< add a window, remove, send
        Search,  ///< search, send
    };

    BottomToolBar(Type type, QWidget* parent);

    /// Both do nothing on a bar without that button.
    void setAddEnabled(bool enabled);
    void setRemoveEnabled(bool enabled);

public slots:
    /// Reports the add button a moment later, once the press that led here has been handled.
    void at_btnAddClicked();

signals:
    void addClicked();
    void removeClicked();
    void sendClicked();
    void searchClicked();

private:
    QAction* addButton(const QString& objectName, const QString& text, const QString& iconName,
                       void (BottomToolBar::*clicked)());

    QAction* m_add = nullptr;
    QAction* m_remove = nullptr;
};
