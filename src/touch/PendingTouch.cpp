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

void runPanelSetup(LedScreen&, bool, QWidget*)
{
    logFormat(LogWarning, "the screen set-up is not available yet");
}

void runRmPanelSetup(LedScreen&, bool, QWidget*)
{
    logFormat(LogWarning, "the screen set-up of this card family is not available yet");
}

void runRkPanelSetup(LedScreen&, QWidget*)
{
    logFormat(LogWarning, "the screen set-up of this card family is not available yet");
}
