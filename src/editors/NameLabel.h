#pragma once

// Names of pictures and files, which may be longer than the narrow panel is wide.

#include <QString>

class QLabel;

/// Shows \a name in \a label as plain text. What the label has no room for ends in "…", and the tooltip
/// holds the whole name. The label takes the width that its layout gives it, and none of its own.
void showName(QLabel* label, const QString& name);

/// Shows a message in place of the name, as rich text that wraps: escape whatever comes from outside.
void showMarkup(QLabel* label, const QString& html);
