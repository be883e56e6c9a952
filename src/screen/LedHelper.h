#pragma once

// Operations on the tree that the user interface needs beyond the object model. Those that involve widgets
// are in widgets/LedHelperUi.h.

#include "model/LedObjType.h"

#include <QString>
#include <QStringList>

class ILedObj;
class LedPage;
class LedProgram;
class LedProject;
class LedScreen;

/// What a new program holds.
enum class ProgramTemplate {
    Empty = 10000,
    Text = 10002,
    Animate = 10003,
    TextAndDate = 10008,
    TextAndClock = 10010,
};

namespace LedHelper {

/// Inserts a new program, whose pages have content and frames, at \a position; one that is out of range
/// appends. Null for an unknown template.
LedProgram* addProgram(LedScreen& screen, ProgramTemplate programTemplate, int position = -1);

/// The name of the type's tree icon, for uiIconPath(); empty for a type without one.
QString ledObjIco(LedObjType type);

/// Size and colours; once the card has answered, also its model and address.
QString screenCaption(const LedScreen& screen);

/// The first page of the first program, which is made if the program has no window. Null when its first
/// window is empty.
LedPage* getFirstPage(LedProject& project);

/// Deletes the windows without pages, and then the programs without windows.
void removeEmptyObjects(LedScreen& screen);

/// Renders the program backgrounds and the page streamers of the screen, which prepare() leaves out.
void prepareBackgrounds(LedScreen& screen);

bool hasSelectedChild(const ILedObj& object);
QStringList selectedChildIds(const ILedObj& object);
/// Selects exactly the children with these identifiers.
void restoreSelection(ILedObj& object, const QStringList& ids);

} // namespace LedHelper
