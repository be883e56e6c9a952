#include "model/LayerPages.h"

#include "model/ILedScreen.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"

RenderedLayer renderLayer(LedProgram& program, std::unique_ptr<LedPage> page)
{
    const ILedScreen* screen = program.getScreenInfo();
    if (!screen || !page)
        return {};

    LedWindow* window = program.appendChild(std::make_unique<LedWindow>());
    window->setRect({0, 0, screen->getWidth(), screen->getHeight()});
    LedPage* layerPage = window->appendChild(std::move(page));

    // A picture that cannot be read leaves a placeholder, which must not end up under or over the content.
    RenderedLayer layer;
    if (layerPage->prepare(false, false))
        layer = {layerPage->getFrames(), layerPage->getFrameDelay(0)};
    program.deleteChild(window);
    return layer;
}
