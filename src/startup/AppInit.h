#pragma once

/// Brings up everything that windows rely on: data folders, log, screen metrics, settings, language, skin,
/// fonts and touch settings. Needs the application object.
void appInit();
