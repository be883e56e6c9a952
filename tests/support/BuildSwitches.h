#pragma once

#include <QtGlobal>

/// Tests run as the desktop build; while one of these lives, isMobile() is true.
class TouchBuild
{
public:
    TouchBuild();
    ~TouchBuild();
    Q_DISABLE_COPY_MOVE(TouchBuild)
};
