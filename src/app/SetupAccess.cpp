#include "app/SetupAccess.h"

#include "app/AppSettings.h"

namespace {
QString setupPassword;
}

SetupAccess checkSetupPassword(const QString& typed)
{
    setupPassword = typed;
    return getSetupAccessLevel();
}

SetupAccess getSetupAccessLevel()
{
    // A code that was emptied in the settings closes its level; it does not open it to everybody.
    if (setupPassword.isEmpty())
        return SetupAccess::None;

    for (const SetupAccess level : {SetupAccess::PanelSetup, SetupAccess::PanelSetupExtended,
                                    SetupAccess::DeviceLock, SetupAccess::ScanSetup}) {
        if (setupPassword == getAccessCode(level))
            return level;
    }
    return SetupAccess::None;
}
