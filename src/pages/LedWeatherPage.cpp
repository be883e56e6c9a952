#include "pages/LedWeatherPage.h"

#include "model/Libstr.h"

LedWeatherPage::LedWeatherPage()
{
    setName(Libstr::tr("Weather"));
}

std::unique_ptr<ILedObj> LedWeatherPage::clone() const
{
    return std::make_unique<LedWeatherPage>(*this);
}

bool LedWeatherPage::prepare(bool all, bool keep)
{
    // Or the placeholder of the last time would pass for content.
    clearFrames();
    return LedPage::prepare(all, keep);
}
