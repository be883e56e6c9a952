#include "pages/media/LedVirtualPage.h"

#include "model/LedProgram.h"
#include "model/LibConfig.h"
#include "pages/media/Pictures.h"

LedVirtualPage::LedVirtualPage()
{
    setAction(PageAction::Direct);
    setExitType(ExitType::None);
}

std::unique_ptr<ILedObj> LedVirtualPage::clone() const
{
    return std::make_unique<LedVirtualPage>(*this);
}

void LedVirtualPage::setProgramBackground(const ProgramBackgroundParam& background)
{
    m_pictures.clear();
    for (const ProgramBackgroundParam::Animation& animation : background.animations) {
        if (animation.enabled) {
            m_pictures << animation.image;
            m_extraDelay = animation.speed;
        }
    }
}

void LedVirtualPage::setStreamer(const StreamerParam& streamer)
{
    m_pictures = {streamer.image};
    m_extraDelay = streamer.speed;
}

int LedVirtualPage::getFrameDelay(int index) const
{
    return int(qBound<qint64>(1, qint64(LedPage::getFrameDelay(index)) + m_extraDelay, HoldForever - 1));
}

void LedVirtualPage::appendPictures(ResType type)
{
    const ColorDepth depth = ColorDepth::of(*this);
    for (const ResourceRef& picture : std::as_const(m_pictures)) {
        const Animation animation = readPicture(picture, type);
        for (int i = 0; i < animation.frames.size(); ++i) {
            QImage frame = fitPicture(animation.frames[i], getSize());
            depth.apply(frame);
            appendFrame(frame, animation.delays[i]);
        }
    }
}

bool LedVirtualPage::prepare(bool all, bool keep)
{
    if (keep || !getScreenInfo())
        return false;

    clearFrames();
    if (m_kind == Kind::ProgramBackground)
        appendPictures(ResType::ProgramBackground);
    else if (m_kind == Kind::Streamer)
        appendPictures(ResType::TextBackground);
    else
        libLogFormat(LogError, "ERROR: the virtual page type is invalid: %d.", static_cast<int>(m_kind));
    return LedPage::prepare(all, false);
}
