#pragma once

// Between a spreadsheet's units and pixels, at the resolution of the primary screen.

/// No row or column of a table is narrower.
inline constexpr int MinSectionSize = 8;

int columnWidthToPixels(double characters);
double pixelsToColumnWidth(int pixels);
int pointsToPixels(double points);
double pixelsToPoints(int pixels);
