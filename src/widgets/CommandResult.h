#pragma once

// How every window tells the user what came of a controller command, and whether it can serve a card at all.

#include "link/wire/XData.h"

#include <QString>

#include <functional>

class LedScreen;
class QWidget;

/// "Command succeed.", or the failure with the screen's last error.
QString commandResultText(bool ok, const LedScreen& screen);

/// Shows that text as an information or a warning. An empty \a title stands for "Result".
void showCommandResult(bool ok, const LedScreen& screen, QWidget* parent, const QString& title = {});

/// Runs \a command under the wait cursor, shows what came of it and returns that.
bool runCommand(const LedScreen& screen, QWidget* parent, const std::function<bool()>& command,
                const QString& title = {});

/// Whether this version of the program can serve a card that reported \a info; warns of each reason why not.
bool checkDeviceCompat(const XData& info, QWidget* parent);
