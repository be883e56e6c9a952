#include "widgets/touch/NumberWheel.h"

namespace {

constexpr int MaxItems = 202;
constexpr int MaxDigits = 9;

} // namespace

void NumberWheel::setRange(int min, int max, int digits)
{
    const int width = digits >= 1 && digits <= MaxDigits ? digits : 0;
    QStringList texts;
    for (qint64 number = min; number <= max && texts.size() < MaxItems; ++number)
        texts.append(QString::asprintf("%0*lld", width, number));

    m_min = min;
    setItems(texts);
}
