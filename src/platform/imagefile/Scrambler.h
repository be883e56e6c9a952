#pragma once

// The scrambler for resource files and small records. It keeps casual eyes out and is no encryption.
// Each function is its own inverse.

#include <QByteArray>

/// Scrambles or unscrambles the first \a count bytes in place.
void xorBuffer(QByteArray& data, int count);

/// Turns the whole content of a resource file from plain to scrambled or back; only its head changes.
void xorFileContent(QByteArray& content);
