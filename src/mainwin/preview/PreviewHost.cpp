#include "mainwin/preview/PreviewHost.h"

#include <QRandomGenerator>

namespace {

/// One of the kinds from 1 to \a last, but none of \a excluded.
template <typename Kind>
Kind pick(QRandomGenerator& random, int last, std::initializer_list<Kind> excluded)
{
    while (true) {
        const auto kind = static_cast<Kind>(random.bounded(1, last + 1));
        if (std::find(excluded.begin(), excluded.end(), kind) == excluded.end())
            return kind;
    }
}

} // namespace

int PreviewHost::s_flashCounter = 0;

PreviewHost::PreviewHost(Pixels play, Pixels swipe, QRandomGenerator& random)
    : m_play(play)
    , m_swipe(swipe)
    , m_random(random)
{
    Q_ASSERT(play.size() == swipe.size());
}

void PreviewHost::setup(PageAction action)
{
    start(action == PageAction::Random ? pick<PageAction>(m_random, PageActionCount, {}) : action);
}

void PreviewHost::start(PageAction action)
{
    if (action == PageAction::Random)
        action = pick(m_random, static_cast<int>(PageAction::Fall), {PageAction::Mosaics});
    begin(entryEffect(action), Result::Entered, false);
}

void PreviewHost::start(ExitType type)
{
    if (type == ExitType::Random)
        type = pick(m_random, PageActionCount, {ExitType::Random, exitLike(PageAction::Mosaics)});
    begin(exitEffect(type), Result::Left, emptiesWindow(type));
}

void PreviewHost::begin(const Effect& effect, Result end, bool endsEmpty)
{
    m_effect = effect;
    m_end = end;
    m_endsEmpty = endsEmpty;
    m_step = 0;
    m_steps = qMax(1, effect.calcSteps(m_swipe.width(), m_swipe.height()));
    if (effect.clears != Effect::Clears::Nothing)
        fillPixels(effect.clears == Effect::Clears::Play ? m_play : m_swipe, NoPixel);
}

PreviewHost::Result PreviewHost::step()
{
    if (m_step == m_steps)
        return m_end;

    if (!m_swipe.size().isEmpty())
        m_effect.move({m_swipe, m_play, m_effect.side, m_step, m_steps, m_random, m_mosaicOrder});
    if (++m_step < m_steps)
        return Result::Running;

    // Several exits stop short of a ray, an odd middle column or a corner.
    if (m_endsEmpty)
        clearSwipe();
    return m_end;
}

void PreviewHost::clearSwipe()
{
    fillPixels(m_swipe, NoPixel);
}

void PreviewHost::reveal()
{
    copyPixels(m_swipe, m_play);
}
