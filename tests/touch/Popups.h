#pragma once

// Answers for the pop-up menus of the touch windows, which run loops of their own as dialogs do.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

/// Once a pop-up menu opens, hands it to \a operate; the menu is dismissed unless \a operate chose an item.
inline void answerNextMenu(std::function<void(QMenu&)> operate)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, operate] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->deleteLater();
        timer->stop();
        operate(*menu);
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    timer->start(10);
}

/// Chooses the item of the next menu whose text is \a text.
inline void chooseInNextMenu(const QString& text)
{
    answerNextMenu([text](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                menu.setActiveAction(action);
                QTest::keyClick(&menu, Qt::Key_Return);
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
    });
}
