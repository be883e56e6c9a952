#include "mainwin/preview/LivePages.h"

#include "model/ILedScreen.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"

#include <QDateTime>

namespace {

/// What pages ask of a screen, without that screen's programs.
class ScreenCopy final : public ILedScreen
{
public:
    explicit ScreenCopy(const ILedScreen* screen)
        : m_size(screen->getWidth(), screen->getHeight())
        , m_colorType(screen->getColorType())
        , m_grayScale(screen->getGrayScale())
        , m_rgbSequence(screen->getRgbSequenceText())
        , m_cardCode(screen->getCardCode())
    {
    }

    int getWidth() const override { return m_size.width(); }
    int getHeight() const override { return m_size.height(); }
    int getColorType() const override { return m_colorType; }
    int getGrayScale() const override { return m_grayScale; }
    QString getRgbSequenceText() const override { return m_rgbSequence; }
    quint16 getCardCode() const override { return m_cardCode; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<ScreenCopy>(*this); }

    // It is never sent or saved.
    int getFontNumFromFontSet(int fontNum, const CustomFont&, int) override { return fontNum; }
    void raiseTemperKind(int) override { }
    void saveProperties(QDomElement&) const override { }
    bool loadProperty(const QDomElement&) override { return false; }

private:
    QSize m_size;
    int m_colorType;
    int m_grayScale;
    QString m_rgbSequence;
    quint16 m_cardCode;
};

} // namespace

LivePages::LivePages(const LedProgram& program)
    : m_screen(std::make_unique<ScreenCopy>(program.getScreenInfo()))
{
    LedProgram* holder = m_screen->appendChild(std::make_unique<LedProgram>());
    // Counted as the snapshot counts them, which passes over any child that is not a window or a page.
    const std::vector<LedWindow*> windows = program.windows();
    for (size_t w = 0; w < windows.size(); ++w) {
        const auto pages = windows[w]->pages();
        for (size_t p = 0; p < pages.size(); ++p) {
            if (!pages[p]->isTimeDriven())
                continue;
            LedWindow* frame = holder->appendChild(std::make_unique<LedWindow>());
            frame->setRect(windows[w]->getRect());
            frame->setBorder(windows[w]->getBorder());
            m_entries.push_back({int(w), int(p), frame->appendChild(cloneOf(*pages[p]))});
        }
    }
}

LivePages::~LivePages() = default;

std::vector<LiveFrame> LivePages::renderIfDue()
{
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (std::exchange(m_renderedSecond, second) == second)
        return {};

    std::vector<LiveFrame> frames;
    for (const Entry& entry : m_entries) {
        if (entry.copy->prepare(true, true))
            frames.push_back({entry.window, entry.page, withWordPixels(entry.copy->getFrame(0))});
    }
    return frames;
}
