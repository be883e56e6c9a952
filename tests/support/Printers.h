#pragma once

// Makes failed expectations print Qt's values readably. Include it in every test.

#include <QtGlobal>

#include <iosfwd>

class QByteArray;
class QColor;
class QImage;
class QPoint;
class QRect;
class QSize;
class QString;

void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QColor& value, std::ostream* out);
void PrintTo(const QImage& value, std::ostream* out);
void PrintTo(const QPoint& value, std::ostream* out);
void PrintTo(const QRect& value, std::ostream* out);
void PrintTo(const QSize& value, std::ostream* out);
void PrintTo(const QString& value, std::ostream* out);

std::ostream& operator<<(std::ostream& out, const QString& value);
