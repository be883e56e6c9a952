#pragma once

// What the pictures are drawn with. Time runs from 0 to 1 over an animation, and whatever has a period of 1
// in it loops without a jump.

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <vector>

constexpr double Tau = 6.283185307179586;

// A one-colour sign shows the red of a picture, so whatever must read there has its red fully lit.
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Orange = 0xFFFF8000;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb Cyan = 0xFF00FFFF;
constexpr QRgb Blue = 0xFF0040FF;
constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb White = 0xFFFFFFFF;

/// Gives the colour at (u, v), each from 0 to 1 across the picture, at time t.
using Shader = std::function<QRgb(double u, double v, double t)>;
QList<QImage> shade(const QSize& size, int frameCount, const Shader& shader);

/// Draws the frame of time t onto black. There is no pen at first and no antialiasing: an LED is on or off.
using Drawing = std::function<void(QPainter& painter, double t)>;
QList<QImage> draw(const QSize& size, int frameCount, const Drawing& drawing);

/// Repeats a drawing to the left and right, so that what leaves on one side comes in on the other.
Drawing wrapped(int width, const Drawing& drawing);

/// The colour at \a position, from 0 to 1, of evenly spaced stops; in steps, which keeps files small.
QRgb ramp(const std::vector<QRgb>& stops, double position);
/// Goes once round the colour wheel from 0 to 1.
QRgb hue(double turn, double brightness = 1);
QRgb dimmed(QRgb color, double brightness);

double fraction(double value);
/// A sine between 0 and 1 with a period of 1.
double wave(double phase);
/// Looks random, from 0 to below 1, and is the same on every machine.
double chance(int a, int b = 0, int c = 0);
/// Smooth noise from 0 to 1 with a period of 1 in u and v, whose coarsest octave has that many cells.
double noise(double u, double v, int columns, int rows, int octaves = 3);

QPainterPath heart(const QPointF& centre, double radius);
QPainterPath star(const QPointF& centre, double radius, int points = 5, double waist = 0.42);
