#pragma once

#include <cstdlib>

/// A time lag in signed minutes as the clock and date editors show it: a sign, hours and minutes.
struct TimeLag
{
    enum Sign { Later = 0, Earlier = 1 }; ///< the entries "+" and "-" of the sign lists

    static constexpr int MaxHours = 48;
    static constexpr int MaxMinutes = 59;

    int sign = Later;
    int hours = 0;
    int minutes = 0;

    static TimeLag fromMinutes(int lag)
    {
        const int size = std::abs(lag);
        return {lag < 0 ? Earlier : Later, size / 60, size % 60};
    }

    int toMinutes() const
    {
        const int size = hours * 60 + minutes;
        return sign == Earlier ? -size : size;
    }
};
