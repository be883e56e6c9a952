// Where the windows of a program lie, and the extra ones that it has during a send.

#include "model/ILedScreen.h"
#include "model/LayerPages.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"

#include <algorithm>

namespace {

constexpr QSize MinWindowSize(8, 4);

/// Moves the span from \a first to \a last between the limits, keeping its length where it can.
void fitSpan(int& first, int& last, int minimum, int maximum, int minLength)
{
    const int margin = minLength - 1;
    const int extent = last - first;
    const auto startsOutside = [&] { return first < minimum || first >= maximum - margin; };

    if (startsOutside()) {
        first = minimum;
        last = minimum + extent;
    }
    if (last > maximum || last <= minimum + margin) {
        last = maximum;
        first = maximum - extent;
    }
    if (startsOutside())
        first = minimum;
}

QRect fittedInto(const QRect& area, const QRect& rect)
{
    int left, top, right, bottom;
    rect.getCoords(&left, &top, &right, &bottom);
    fitSpan(left, right, area.left(), area.right(), MinWindowSize.width());
    fitSpan(top, bottom, area.top(), area.bottom(), MinWindowSize.height());

    const QRect fitted(QPoint(left, top), QPoint(right, bottom));
    if (fitted.width() >= MinWindowSize.width() && fitted.height() >= MinWindowSize.height())
        return fitted;
    return {area.topLeft(), MinWindowSize + QSize(1, 1)};
}

std::unique_ptr<LedWindow> createLayerWindow(const QRect& rect, LayerRole role)
{
    auto window = std::make_unique<LedWindow>();
    window->setRect(rect);
    window->setLayerWindow(true);
    window->setLayerRole(role);
    return window;
}

/// The window that plays the streamers of the pages of \a source, which are marked accordingly.
std::unique_ptr<LedWindow> createStreamerWindow(LedWindow& source)
{
    source.setLayerRole(LayerRole::Source);
    auto window = createLayerWindow(source.getRect(), LayerRole::Layer);
    window->setBorder(source.getBorder());

    for (LedPage* page : source.pages()) {
        page->setLayerRole(page->isStreamerEnabled() ? LayerRole::Source : LayerRole::Plain);
        if (!page->isStreamerEnabled())
            continue;
        LedPage* layer = window->appendChild(createStreamerPage(page->getStreamer()));
        layer->setOverlapType(page->getOverlapType());
        layer->setLayerRole(LayerRole::Layer);
        layer->setSelected(page->isSelected());
    }
    // A streamer goes to the card only with the content that it belongs to.
    window->setSelected(source.isSelected());
    return window;
}

} // namespace

QRect LedProgram::getContentArea() const
{
    const ILedScreen* screen = getScreenInfo();
    if (!screen)
        return {};
    const int border = getBorderWidth();
    return {border, border, screen->getWidth() - 2 * border, screen->getHeight() - 2 * border};
}

void LedProgram::fitWindows()
{
    if (childCount() == 0 || !getScreenInfo())
        return;

    if (const QRect area = getContentArea();
        area.width() <= MinWindowSize.width() || area.height() <= MinWindowSize.height())
        m_border.enabled = false;

    const QRect area = getContentArea();
    for (LedWindow* window : windows())
        window->setRect(childCount() == 1 ? area : fittedInto(area, window->getRect()));
}

bool LedProgram::hasWindowConflict() const
{
    const QRect area = getContentArea();
    const std::vector<LedWindow*> all = windows();
    for (auto window = all.begin(); window != all.end(); ++window) {
        const QRect rect = (*window)->getRect();
        const auto overlaps = [&](const LedWindow* other) { return other->getRect().intersects(rect); };
        if (!area.contains(rect) || std::any_of(all.begin(), window, overlaps))
            return true;
    }
    return false;
}

void LedProgram::setLayerWindows(bool add)
{
    removeLayerWindows();
    if (add)
        addLayerWindows();
}

void LedProgram::addLayerWindows()
{
    const ILedScreen* screen = getScreenInfo();
    if (childCount() == 0 || !screen || !screen->isRzSeries())
        return;

    for (LedWindow* window : windows()) {
        if (window->hasStreamerPage())
            insertChild(indexOf(window) + 1, createStreamerWindow(*window));
    }
    if (m_background.isEnabled()) {
        LedWindow* window = appendChild(createLayerWindow(getContentArea(), LayerRole::Plain));
        window->appendChild(createBackgroundPage(m_background))->setOverlapType(OverlapType::Replace);
    }
}

void LedProgram::removeLayerWindows()
{
    for (LedWindow* window : windows()) {
        if (window->isLayerWindow()) {
            deleteChild(window);
            continue;
        }
        window->setLayerRole(LayerRole::Plain);
        for (LedPage* page : window->pages())
            page->setLayerRole(LayerRole::Plain);
    }
}

QRect LedProgram::newWindowRect(QSize size) const
{
    const ILedScreen* const screen = getScreenInfo();
    if (!screen)
        return {};
    const int border = getBorderWidth();
    const int width = screen->getWidth();
    const int height = screen->getHeight();

    // One past the rightmost right edge and one past the lowest bottom edge, each taken on its own.
    int x = border;
    int y = border;
    for (const LedWindow* window : windows()) {
        const QRect rect = window->getRect();
        if (x < rect.right())
            x = rect.right() + 1;
        if (y < rect.bottom())
            y = rect.bottom() + 1;
    }
    if (x + size.width() - 1 >= width - border)
        x = border;
    int bottom = y + size.height() - 1;
    if (bottom >= height - border) {
        y = border;
        bottom = border + size.height() - 1;
    }
    const int right = qMin(x + size.width() - 1, width - border - 1);
    bottom = qMin(bottom, height - border - 1);
    return QRect(QPoint(x, y), QPoint(right, bottom));
}
