#include "screen/compiler/SendPlan.h"

#include "model/ILedScreen.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "model/LibConfig.h"

#include <algorithm>

namespace {

constexpr size_t MaxPagesInWindow = 200;

template <typename Object>
std::vector<Object*> sendableChildren(const ILedObj& parent)
{
    if (!parent.isSendable())
        return {};

    // What is not selected is not prepared either, and keeps the flag of an earlier run.
    std::vector<Object*> found = parent.children<Object>();
    const auto stays = [](const Object* child) { return !child->isSelected() || !child->isSendable(); };
    found.erase(std::remove_if(found.begin(), found.end(), stays), found.end());
    return found;
}

std::vector<LedPage*> planPages(const LedWindow& window)
{
    std::vector<LedPage*> pages = sendableChildren<LedPage>(window);
    if (pages.size() > MaxPagesInWindow) {
        libLog(LogWarning, QStringLiteral("only the first %1 pages of %2 are sent")
                               .arg(MaxPagesInWindow)
                               .arg(window.getName()));
        pages.resize(MaxPagesInWindow);
    }
    return pages;
}

WindowPlan planStreamers(const WindowPlan& source, LedWindow& layer)
{
    WindowPlan plan{&layer, {}};
    int next = 0;
    for (LedPage* page : source.window->pages()) {
        if (!page->isStreamerEnabled())
            continue;
        LedPage* streamer = layer.page(next++);
        const bool sent = std::count(source.pages.begin(), source.pages.end(), page) > 0;
        if (sent && streamer && streamer->isSendable())
            plan.pages.push_back(streamer);
        else
            page->setLayerRole(LayerRole::Plain);
    }
    return plan;
}

} // namespace

std::vector<LedProgram*> sendablePrograms(const ILedScreen& screen)
{
    return sendableChildren<LedProgram>(screen);
}

std::vector<WindowPlan> planWindows(const LedProgram& program)
{
    std::vector<WindowPlan> plans;
    for (LedWindow* window : sendableChildren<LedWindow>(program)) {
        if (window->getLayerRole() == LayerRole::Layer)
            continue;
        plans.push_back({window, planPages(*window)});

        if (window->getLayerRole() == LayerRole::Source) {
            WindowPlan streamers = planStreamers(plans.back(), *program.window(program.indexOf(window) + 1));
            if (streamers.pages.empty())
                window->setLayerRole(LayerRole::Plain);
            else
                plans.push_back(std::move(streamers));
        }
    }
    return plans;
}

QStringList sendableVideos(const ILedScreen& screen)
{
    QStringList paths;
    for (const LedProgram* program : sendablePrograms(screen)) {
        for (const WindowPlan& plan : planWindows(*program)) {
            for (const LedPage* page : plan.pages)
                paths.append(page->getVideoFile());
        }
    }
    paths.removeAll({});
    return paths;
}
