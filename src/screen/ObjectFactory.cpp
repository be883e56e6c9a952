// The operations that the model declares but that must know the classes above it.

#include "model/LayerPages.h"
#include "model/LedGroup.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"
#include "pages/LedWeatherPage.h"
#include "pages/animate/LedAnimatePage.h"
#include "pages/live/LedClockPage.h"
#include "pages/live/LedCountPage.h"
#include "pages/live/LedDatePage.h"
#include "pages/live/LedRamCounterPage.h"
#include "pages/live/LedRamPages.h"
#include "pages/live/LedRamStopwatchPage.h"
#include "pages/live/LedTemperPage.h"
#include "pages/media/LedImagePage.h"
#include "pages/media/LedVideoPage.h"
#include "pages/media/LedVirtualPage.h"
#include "pages/table/LedTablePage.h"
#include "pages/text/LedTextPage.h"
#include "screen/LedScreen.h"

namespace {

template <typename T>
std::unique_ptr<ILedObj> create()
{
    return std::make_unique<T>();
}

struct ObjectClass
{
    LedObjType type;
    std::unique_ptr<ILedObj> (*create)();
};

// clang-format off
constexpr ObjectClass ObjectClasses[] = {
    {LedObjType::Text, create<LedTextPage>},
    {LedObjType::Image, create<LedImagePage>},
    {LedObjType::Animate, create<LedAnimatePage>},
    {LedObjType::Table, create<LedTablePage>},
    {LedObjType::Video, create<LedVideoPage>},
    {LedObjType::Clock, create<LedClockPage>},
    {LedObjType::Date, create<LedDatePage>},
    {LedObjType::Temper, create<LedTemperPage>},
    {LedObjType::Count, create<LedCountPage>},
    {LedObjType::Weather, create<LedWeatherPage>},
    {LedObjType::Stopwatch, create<LedRamStopwatchPage>},
    {LedObjType::Counter, create<LedRamCounterPage>},
    {LedObjType::RamCustom, create<LedRamCustomPage>},
    {LedObjType::Album, create<LedRamAlbumPage>},
    {LedObjType::Window, create<LedWindow>},
    {LedObjType::Program, create<LedProgram>},
    {LedObjType::Screen, create<LedScreen>},
    {LedObjType::Group, create<LedGroup>},
    {LedObjType::Project, create<LedProject>},
};
// clang-format on

} // namespace

std::unique_ptr<ILedObj> ILedObj::createObject(LedObjType type)
{
    for (const ObjectClass& objectClass : ObjectClasses) {
        if (objectClass.type == type)
            return objectClass.create();
    }
    return nullptr;
}

LedScreen* ILedObj::getScreen() const
{
    return dynamic_cast<LedScreen*>(getScreenInfo());
}

std::unique_ptr<LedPage> createBackgroundPage(const ProgramBackgroundParam& background)
{
    auto page = std::make_unique<LedVirtualPage>();
    page->setVirtualType(LedVirtualPage::Kind::ProgramBackground);
    page->setProgramBackground(background);
    return page;
}

std::unique_ptr<LedPage> createStreamerPage(const StreamerParam& streamer)
{
    auto page = std::make_unique<LedVirtualPage>();
    page->setVirtualType(LedVirtualPage::Kind::Streamer);
    page->setStreamer(streamer);
    return page;
}
