#pragma once

#include <QImage>

/// How far a page turns its content. The numbers are stored in project files.
enum class Rotation { None, CounterClockwise, UpsideDown, Clockwise };

/// A frame of \a size, filled with \a fill, over which \a source is drawn turned and scaled to cover it.
QImage rotateFrame(const QImage& source, Rotation rotation, QSize size, const QColor& fill);
