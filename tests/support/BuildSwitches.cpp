#include "support/BuildSwitches.h"

#include "app/BuildSwitches.h"

namespace {
int touchBuilds = 0;
}

TouchBuild::TouchBuild()
{
    ++touchBuilds;
}

TouchBuild::~TouchBuild()
{
    --touchBuilds;
}

bool isMobile()
{
    return touchBuilds > 0;
}
