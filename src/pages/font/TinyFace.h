#pragma once

#include <QString>

/// The one size that the tiny face has: its glyphs are 4 by 8 pixels.
inline constexpr int TinyFacePixelSize = 8;

/// The family under which Qt serves our smallest bitmap font, for text that no outline font draws legibly.
/// The first call registers it.
QString tinyFaceFamily();
