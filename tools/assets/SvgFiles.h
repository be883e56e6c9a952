#pragma once

// Turns a folder tree of SVG files into PNG resources with the same paths. A picture's size in pixels is
// the width and height that its SVG states.

#include <QString>

class Bundle;

/// "ui/ok.svg" gives "ui/ok.png" and, for every scale from 2 to \a maxScale, "ui/ok@2x.png" and so on.
[[nodiscard]] bool addSvgFiles(Bundle& bundle, const QString& folder, int maxScale);
