#include "support/Printers.h"

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QRect>

#include <ostream>

namespace {

template <typename Value>
void print(const Value& value, std::ostream* out)
{
    QString text;
    QDebug(&text).nospace() << value;
    *out << text;
}

} // namespace

void PrintTo(const QByteArray& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QColor& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QImage& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QPoint& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QRect& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QSize& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QString& value, std::ostream* out)
{
    print(value, out);
}

std::ostream& operator<<(std::ostream& out, const QString& value)
{
    return out << value.toStdString();
}
