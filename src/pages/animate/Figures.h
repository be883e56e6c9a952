#pragma once

// The figures that act in text animations. Each fills a square and faces right; its colours all have red in
// them, so that it shows on every screen.

class QPainter;
class QRectF;

/// A greedy fish whose mouth is open by \a opening, from 0 to 1.
void drawEater(QPainter& painter, const QRectF& square, double opening);

/// A butterfly from above, whose wings are spread by \a spread, from 0 to 1.
void drawButterfly(QPainter& painter, const QRectF& square, double spread);
