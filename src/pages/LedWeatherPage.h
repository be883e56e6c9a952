#pragma once

#include "model/LedPage.h"

/// A place for the weather. It has no source of data, so it shows its name and is never sent.
class LedWeatherPage : public LedPage
{
public:
    LedWeatherPage();

    LedObjType getType() const override { return LedObjType::Weather; }
    std::unique_ptr<ILedObj> clone() const override;

    bool prepare(bool all, bool keep) override;
};
