#pragma once

// The modal message boxes. Their texts are shown as they are, never as rich text: they quote names and
// messages that come from files and cards.

#include <QMessageBox>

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

/// Opens a help page ("Help1", "Help2") in the user's web browser; when none takes it, the box says where
/// the page lies, so the user can open it by hand.
void openHelpPage(QWidget* parent, const QString& page);
