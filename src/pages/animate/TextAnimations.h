#pragma once

// The ways in which an animated text moves.

#include "pages/animate/TextSheet.h"

class QPainter;

/// A run of frames, each of which can be drawn by itself on a transparent image.
struct Motion
{
    int frameCount = 0;
    std::function<void(QPainter&, int frame)> draw;
};

/// What a sheet does before it rests and afterwards. The motions refer to their sheet, which must outlive
/// them.
struct Choreography
{
    Motion before;
    Motion after;
};

struct AnimateType
{
    const char* id; ///< stored in project files
    int step;       ///< pixels a frame
    Choreography (*choreograph)(const TextSheet& sheet, int step);
};

/// Null for an unknown id.
const AnimateType* findAnimateType(const QString& id);

/// The translated names and the ids of all types, in the same order, each list separated by "|".
QString animateTypeNames();
QString animateTypeIds();

void drawAtRest(QPainter& painter, const TextSheet& sheet);
