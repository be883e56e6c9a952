#pragma once

// The project files of the touch build, which saves without asking: a file that it cannot read must
// survive, and a project read back from a card must load before it replaces anything.

#include <QString>

class LedProject;

/// Loads \a path into the empty \a project. A file that is there but cannot be read is moved aside to a
/// free name beside it, so that saving the project later cannot overwrite it. Returns false only when
/// such a file could not be moved: then the project must not be saved to \a path.
bool loadProjectKeepingUnreadable(LedProject& project, const QString& path);

/// The name beside \a path under which an unreadable file is kept: "demo.unreadable.vexaprj", or with a
/// number when that is taken.
QString unreadableFileName(const QString& path);

/// Loads the project at \a readPath and, only when it loads, replaces the tree of \a project with it and
/// saves it to \a targetPath; the file at \a readPath is removed once the project is saved there. Returns
/// whether the tree was replaced.
bool takeReadBackProject(LedProject& project, const QString& readPath, const QString& targetPath);
