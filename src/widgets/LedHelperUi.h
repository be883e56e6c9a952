#pragma once

// The operations of LedHelper that involve widgets or the picture library.

#include "screen/LedHelper.h"

#include <QImage>

#include <functional>

class QTreeWidgetItem;
class QWidget;

namespace LedHelper {

/// The picture of the program's border; null while the border is off or its file cannot be read.
QImage getBorderPreview(const LedProgram& program);

/// Selects or unselects the children of \a object, and with them the check marks below its tree \a item.
void checkChildren(ILedObj& object, bool checked, QTreeWidgetItem& item, int column = 0);

/// Lets the user choose, at the mouse, among the windows that have a page. Returns the window's index or -1.
int popupWindowMenu(const LedProgram& program, QWidget* parent);

/// Whether the card answers, read afresh; when it does not, the user is told in a box over \a parent.
bool reachCard(QWidget* parent, LedScreen& screen);

/// Sends the screen's selected programs behind a progress dialog. The main window, which owns that dialog,
/// installs it for the dialogs below.
using SendRunner = std::function<void(QWidget* parent, LedScreen& screen)>;
void setSendRunner(SendRunner runner);

/// Sends \a program alone, if the card answers and suits this version. The selection stays as it was.
void sendOneProgram(QWidget* parent, LedScreen& screen, const LedProgram& program);

} // namespace LedHelper
