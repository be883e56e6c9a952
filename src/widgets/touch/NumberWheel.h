#pragma once

#include "widgets/touch/WheelCtrl.h"

/// A wheel of consecutive whole numbers.
class NumberWheel : public WheelCtrl
{
    Q_OBJECT

public:
    using WheelCtrl::WheelCtrl;

    /// Offers no more than the first 202 numbers, filled with zeros up to \a digits (1..9).
    void setRange(int min, int max, int digits = 0);

    int value() const { return m_min + currentIndex(); }
    void setValue(int value) { setCurrentIndex(value - m_min); }

private:
    int m_min = 0;
};
