#pragma once

// Every setting of a screen, by the part of the configuration that it belongs to, so that a test can change
// them all and see which ones a format carried.

#include "screen/LedScreen.h"

enum SettingKind {
    PanelSettings = 0x001,
    WiringSettings = 0x002,
    BrightnessSettings = 0x004,
    SleepSettings = 0x008,
    LanSettings = 0x010,
    WanSettings = 0x020,
    WifiSettings = 0x040,
    FpgaSettings = 0x080,
    LayoutSettings = 0x100,
    ConnectionSettings = 0x200,
    AllSettings = 0x3FF,
};

/// Sets each setting away from its default.
void changeAllSettings(LedScreen& screen);

/// A configuration in which they all are.
CardConfig changedConfig();

/// Expects \a copy to have the changed settings of the \a kinds, and the defaults of all others.
void expectCarried(const LedScreen& copy, int kinds);
void expectCarried(const CardConfig& copy, int kinds);
