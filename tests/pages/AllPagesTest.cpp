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
#include "pages/table/LedTablePage.h"
#include "pages/text/LedTextPage.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <gtest/gtest.h>

namespace {

template <typename Page>
std::unique_ptr<LedPage> create()
{
    return std::make_unique<Page>();
}

// Every class that a project can hold, as a user adds it.
constexpr std::unique_ptr<LedPage> (*PageClasses[])() = {
    create<LedTextPage>,      create<LedImagePage>,    create<LedAnimatePage>,      create<LedTablePage>,
    create<LedVideoPage>,     create<LedClockPage>,    create<LedDatePage>,         create<LedTemperPage>,
    create<LedCountPage>,     create<LedWeatherPage>,  create<LedRamStopwatchPage>, create<LedRamCounterPage>,
    create<LedRamCustomPage>, create<LedRamAlbumPage>,
};

TEST(AllPages, FillTheirWindowOnScreensOfEveryColourCount)
{
    for (const int colorType : {1, 2, 3}) {
        for (const auto make : PageClasses) {
            TestTree tree({96, 40}, colorType);
            LedWindow& window = tree.addWindow({8, 4, 72, 24});
            LedPage& page = *window.appendChild(make());
            SCOPED_TRACE(testing::Message() << page.getName().toStdString() << " on " << colorType);
            page.setDefaultContent();
            page.prepare(true, false);
            ASSERT_GT(page.getFrameCount(), 0);
            for (const QImage& frame : page.getFrames())
                EXPECT_EQ(frame.size(), QSize(72, 24));
        }
    }
}

TEST(AllPages, CopiesAndReloadedPagesSaveAlike)
{
    for (const auto make : PageClasses) {
        TestTree tree;
        LedPage& page = *tree.window.appendChild(make());
        page.setDefaultContent();
        page.setBgColor(qRgb(0, 0, 255));
        page.setName("renamed");
        const QString saved = toXmlText(page);
        EXPECT_EQ(toXmlText(*cloneOf(page)), saved) << page.getName();
        LedPage& copy = *tree.window.appendChild(make());
        loadXmlText(copy, saved);
        EXPECT_EQ(toXmlText(copy), saved) << page.getName();
    }
}

} // namespace
