#include "widgets/MessageBoxes.h"

#include "app/AppPaths.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/Str.h"
#include "widgets/Overlay.h"

#include <QDesktopServices>
#include <QUrl>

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

void openHelpPage(QWidget* parent, const QString& page)
{
    const QUrl url(helpUrl(page));
    if (QDesktopServices::openUrl(url))
        return;
    logFormatStr(LogError, "open help Url error: %s", url.toString());
    messageBox(false, parent, str::tr("User Manual"),
               str::tr("No web browser opened the help page. You can open it by hand: %1")
                   .arg(url.toDisplayString(QUrl::PreferLocalFile)));
}
