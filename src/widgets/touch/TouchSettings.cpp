#include "widgets/touch/TouchSettings.h"

#include <algorithm>

namespace {

constexpr int MinTouchSize = 8;
constexpr int MaxTouchSize = 128;

struct TouchSettings
{
    int size = 16;
    QString okIconPath;
    QString auxText;
    bool touchMode = false;
};

TouchSettings& settings()
{
    static TouchSettings instance;
    return instance;
}

} // namespace

void setTouchSettings(int size, const QString& okIconPath, const QString& auxText, bool touchMode)
{
    settings() = {std::clamp(size, MinTouchSize, MaxTouchSize), okIconPath, auxText, touchMode};
}

int touchSize()
{
    return settings().size;
}

QString touchOkIconPath()
{
    return settings().okIconPath;
}

QString touchAuxText()
{
    return settings().auxText;
}

bool isTouchMode()
{
    return settings().touchMode;
}
