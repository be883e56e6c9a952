#include "pages/animate/LedAnimatePage.h"

#include "model/Libstr.h"
#include "model/Xml.h"
#include "pages/animate/TextAnimations.h"
#include "pages/media/Pictures.h"

#include <QPainter>

#include <numeric>

namespace {

constexpr const char* DefaultType = "1";
constexpr int DefaultStep = 2;
constexpr int ShortestDelay = 2;
constexpr int MaxSpeed = 63;
constexpr int MaxRestFrames = 250;

struct Shot
{
    std::function<void(QPainter&)> draw;
    bool atRest = false;
};

/// \a restFrames is the number of moving frames for which the text stands still, or 0 for one long frame.
std::vector<Shot> planShots(const std::vector<TextSheet>& sheets, const AnimateType& type, int restFrames,
                            int budget)
{
    std::vector<Motion> motions;
    for (const TextSheet& sheet : sheets) {
        const auto [before, after] = type.choreograph(sheet, type.step);
        const Motion rest{restFrames, [&sheet](QPainter& painter, int) { drawAtRest(painter, sheet); }};
        motions.insert(motions.end(), {before, rest, after});
    }
    // The design view shows the first frame, so the loop begins where the text can be read.
    constexpr size_t MotionsPerSheet = 3;
    std::rotate(motions.begin(), motions.begin() + 1, motions.end());

    // A text that is too long for the budget moves in larger steps, and loses none of its sheets.
    qint64 total = 0;
    for (const Motion& motion : motions)
        total += motion.frameCount;
    const int stride = int(total / std::max(1, budget - int(motions.size()))) + 1;

    std::vector<Shot> shots;
    for (size_t i = 0; i < motions.size(); ++i) {
        const auto& draw = motions[i].draw;
        const bool isRest = i % MotionsPerSheet == 0;
        if (isRest && restFrames == 0)
            shots.push_back({[draw](QPainter& painter) { draw(painter, 0); }, true});
        for (int frame = isRest ? 0 : stride - 1; frame < motions[i].frameCount; frame += stride)
            shots.push_back({[draw, frame](QPainter& painter) { draw(painter, frame); }});
    }
    return shots;
}

const QImage& frameAt(const Animation& animation, int time)
{
    time %= std::accumulate(animation.delays.begin(), animation.delays.end(), 0);
    int index = 0;
    while ((time -= animation.delays[index]) >= 0)
        ++index;
    return animation.frames[index];
}

/// Darkens \a background next to the ink of \a text, which could not be read on its own colour otherwise.
void clearAround(QImage& background, const QImage& text)
{
    QPainter painter(&background);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    for (const int y : {-1, 0, 1}) {
        for (const int x : {-1, 0, 1})
            painter.drawImage(x, y, text);
    }
}

} // namespace

LedAnimatePage::LedAnimatePage()
{
    setName(Libstr::tr("Animate"));
    setAction(PageAction::Direct);
    setActionName(DefaultType);
}

std::unique_ptr<ILedObj> LedAnimatePage::clone() const
{
    return std::make_unique<LedAnimatePage>(*this);
}

void LedAnimatePage::setActionName(const QString& id)
{
    if (id.isEmpty())
        return;
    m_actionName = id;
    const AnimateType* type = findAnimateType(id);
    setStep(type ? type->step : DefaultStep);
}

void LedAnimatePage::setBackground(const ResourceRef& image)
{
    if (!image.name.isEmpty())
        m_backgroundImage = image;
}

int LedAnimatePage::movingDelay() const
{
    return ShortestDelay + qBound(0, getSpeed(), MaxSpeed);
}

int LedAnimatePage::getFrameDelay(int index) const
{
    return m_restFrames.contains(index) ? std::max(getStayTime(), movingDelay()) : movingDelay();
}

Animation LedAnimatePage::renderBackground() const
{
    if (!m_backgroundEnabled)
        return {};
    Animation background = readPicture(m_backgroundImage, ResType::AnimateBackground);
    const ColorDepth depth = ColorDepth::of(*this);
    for (QImage& frame : background.frames) {
        frame = fitPicture(frame, getSize());
        if (m_backgroundImage.name.startsWith('[')) {
            mapPixels(frame, [tint = m_color](QRgb pixel) {
                const int level = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
                return qRgb(qRed(tint) * level / 255, qGreen(tint) * level / 255, qBlue(tint) * level / 255);
            });
        }
        depth.apply(frame);
    }
    for (int& delay : background.delays)
        delay += qBound(0, m_backgroundSpeed, MaxSpeed);
    return background;
}

void LedAnimatePage::render()
{
    const TextOptions options = textOptions();
    const TextOptions upright = options.upright();
    const std::vector<TextSheet> sheets = cutIntoSheets(getContent(), upright);
    if (sheets.empty())
        return;

    // A background goes on moving while the text rests.
    const Animation background = renderBackground();
    const int restFrames =
        background.frames.size() > 1 ? qBound(1, getStayTime() / movingDelay(), MaxRestFrames) : 0;
    const AnimateType* type = findAnimateType(m_actionName);
    const QRgb channels = rgbFromMask(getColorMask());

    for (const Shot& shot : planShots(sheets, type ? *type : *findAnimateType(DefaultType), restFrames,
                                      frameBudget(options.size))) {
        QImage text = filledImage(upright.size, 0);
        {
            QPainter painter(&text);
            setAllRenderHints(painter, options.antialias);
            shot.draw(painter);
        }
        if (options.rotation != Rotation::None)
            text = rotateFrame(text, options.rotation, options.size, QColor::fromRgba(0));

        QImage frame = filledImage(options.size, options.background);
        {
            QPainter painter(&frame);
            if (!background.frames.isEmpty()) {
                QImage picture = frameAt(background, getFrameCount() * movingDelay());
                clearAround(picture, text);
                painter.drawImage(0, 0, picture);
            }
            painter.drawImage(0, 0, text);
        }
        if (options.antialias)
            flattenEdges(frame);
        mapPixels(frame, [channels](QRgb pixel) { return pixel & channels; });

        if (shot.atRest)
            m_restFrames << getFrameCount();
        appendFrame(frame);
    }
}

bool LedAnimatePage::prepare(bool all, bool keep)
{
    if (keep)
        return false;

    clearFrames();
    m_restFrames.clear();
    render();
    return LedPage::prepare(all, keep);
}

void LedAnimatePage::saveProperties(QDomElement& element) const
{
    LedHtmlPage::saveProperties(element);
    QDomElement effect = xmlAppendElement(element, "effect");
    xmlAppendTextElement(effect, "actionname", m_actionName);
    xmlAppendTextElement(effect, "color", colorToHex(m_color));
    QDomElement background = xmlAppendElement(effect, "background");
    xmlAppendIntElement(background, "enable", m_backgroundEnabled);
    xmlAppendIntElement(background, "speed", m_backgroundSpeed);
    m_backgroundImage.appendTo(background);
}

bool LedAnimatePage::loadProperty(const QDomElement& property)
{
    if (property.tagName() != "effect")
        return LedHtmlPage::loadProperty(property);

    m_actionName = xmlReadText(property, "actionname", m_actionName);
    m_color = colorFromHex(xmlReadText(property, "color"));
    const QDomElement background = property.firstChildElement("background");
    m_backgroundEnabled = xmlReadBool(background, "enable");
    m_backgroundSpeed = xmlReadInt(background, "speed");
    m_backgroundImage = ResourceRef::fromXml(background);
    return true;
}
