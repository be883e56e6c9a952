// Stand-ins for the dialogs that the touch windows open and that are not built yet. This file goes once
// they are there.

#include "app/Log.h"

class LedProject;
class LedScreen;
class QWidget;

void runProgramTree(LedProject&, QWidget*)
{
    logFormat(LogWarning, "the program tree is not available yet");
}
