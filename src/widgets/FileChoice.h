#pragma once

/// The choice of a file to open, starting in the folder that the user last opened one from, and the folder
/// where dialogs that offer the desktop start.

class QString;
class QWidget;

/// Asks for a file of \a filter under the title "Open from file", in the folder of the last one opened so
/// (the project folder at first), and remembers the folder of the chosen file. Empty when the user cancels.
QString chooseFileToOpen(QWidget* parent, const QString& filter);

/// The desktop, or where there is none the documents, then the home folder. A folder that does not exist
/// would reach a file dialog as the name of a file in its parent.
QString desktopFolder();
