#pragma once

#include <QImage>
#include <QVector>

class Sheet;

/// Draws the table onto as many copies of \a blankFrame as it takes: downwards when it is higher than a
/// frame, else to the right. A table that is smaller than a frame is centred.
QVector<QImage> drawTable(const Sheet& sheet, QRgb gridColor, const QImage& blankFrame);
