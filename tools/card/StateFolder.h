#pragma once

#include <QString>

namespace card {

struct CardState;

/// Brings the files in \a folder up to date with the \a changes (Controller::Change bits). Passwords are left
/// out. docs/protocol.md lists the files.
bool saveState(const CardState& state, int changes, const QString& folder);

} // namespace card
