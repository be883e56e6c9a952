#pragma once

// The access codes that keep casual users out of the hardware set-up. The codes are settings.

#include <QString>

enum class SetupAccess {
    None = 0,
    PanelSetup = 1,
    PanelSetupExtended = 2,
    DeviceLock = 5,
    ScanSetup = 6,
};

/// Remembers what the user typed and tells what it opens.
SetupAccess checkSetupPassword(const QString& typed);

/// What the code typed last opens.
SetupAccess getSetupAccessLevel();
