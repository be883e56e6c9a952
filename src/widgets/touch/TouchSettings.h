#pragma once

// What all touch widgets share. Set once at start-up, before the first form is built.

#include <QString>

/// \a size is kept within 8..128.
void setTouchSettings(int size, const QString& okIconPath, const QString& auxText, bool touchMode);

/// The length in pixels from which all touch geometry is derived.
int touchSize();

/// The icon of the pop-ups' OK button; may be empty.
QString touchOkIconPath();

QString touchAuxText();

/// Whether a tap on a touch control opens its wheel pop-up.
bool isTouchMode();
