#include "widgets/MessageBoxes.h"

#include "app/BuildSwitches.h"
#include "widgets/Overlay.h"

QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons, const QString& title,
                                           const QString& text, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(isMobileOs() ? box.exec() : execWithOverlay(&box));
}

void messageBox(bool info, QWidget* parent, const QString& title, const QString& text)
{
    showMessageBox(parent, info ? QMessageBox::Information : QMessageBox::Warning, QMessageBox::Ok, title,
                   text);
}

void informationBox(QWidget* parent, const QString& title, const QString& text)
{
    messageBox(true, parent, title, text);
}

QMessageBox::StandardButton questionBox(QWidget* parent, const QString& title, const QString& text)
{
    return showMessageBox(parent, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, title, text);
}
