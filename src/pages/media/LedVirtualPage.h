#pragma once

#include "model/LedPage.h"

struct ProgramBackgroundParam;

/// The internal page that renders a program's background or a page's streamer. It is never saved.
class LedVirtualPage : public LedPage
{
public:
    enum class Kind { ProgramBackground = 0, Streamer = 2 };

    LedVirtualPage();

    LedObjType getType() const override { return LedObjType::Virtual; }
    std::unique_ptr<ILedObj> clone() const override;

    void setVirtualType(Kind kind) { m_kind = kind; }
    /// When both animations are on, the second is played after the first, and its speed serves both.
    void setProgramBackground(const ProgramBackgroundParam& background);
    void setStreamer(const StreamerParam& streamer);

    int getFrameDelay(int index) const override;
    bool prepare(bool all, bool keep) override;

private:
    void appendPictures(ResType type);

    Kind m_kind = Kind::ProgramBackground;
    QVector<ResourceRef> m_pictures;
    int m_extraDelay = 0;
};
