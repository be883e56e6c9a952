#pragma once

#include <QByteArray>

class LedScreen;

/// The glyphs with which a card draws numbers in the custom fonts that the screen has collected.
QByteArray buildFontLibrary(const LedScreen& screen);
