#pragma once

/// The choice of a file to open, starting in the folder that the user last opened one from.

class QString;
class QWidget;

/// Asks for a file of \a filter under the title "Open from file", in the folder of the last one opened so
/// (the project folder at first), and remembers the folder of the chosen file. Empty when the user cancels.
QString chooseFileToOpen(QWidget* parent, const QString& filter);
