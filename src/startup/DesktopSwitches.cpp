#include "app/BuildSwitches.h"

bool isMobile()
{
    return false;
}
