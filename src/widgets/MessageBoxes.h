#pragma once

// The modal message boxes. Their texts are shown as they are, never as rich text: they quote names and
// messages that come from files and cards.

#include <QMessageBox>

class QUrl;

/// Runs a box over its veiled parent and returns the button that was pressed. Without \a defaultButton, Enter
/// presses the first button that accepts.
QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons, const QString& title,
                                           const QString& text,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

/// An information when \a info is set, else a warning.
void messageBox(bool info, QWidget* parent, const QString& title, const QString& text);

void informationBox(QWidget* parent, const QString& title, const QString& text);

/// Yes or No; closing the box means No.
QMessageBox::StandardButton questionBox(QWidget* parent, const QString& title, const QString& text);

/// A box over its veiled parent, or over none and unveiled, that returns at once and deletes itself when it
/// is closed: for a message that may come while an operation pumps events, which a box with an event loop
/// of its own would hold up until the user closed it.
void openMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

/// Opens \a url in the program that the desktop has for it, without waiting. When none opened it, a
/// warning titled \a title says \a text, whose %1 is where the page or folder lies, so that the user can
/// open it by hand. That can be long after, in the middle of a send: the warning is an openMessageBox().
/// By then \a parent may be gone, and the box is shown over the nearest of \a parent and the windows that
/// it lies in that is still open, or over none. The error log gets \a failureLog with the address in the
/// place of its %s, then the reason.
void openOrTellWhere(QWidget* parent, const QUrl& url, const QString& title, const QString& text,
                     const char* failureLog = "open Url error: %s");

/// Opens a help page ("Help1", "Help2") in the user's web browser, or says where it lies.
void openHelpPage(QWidget* parent, const QString& page);
