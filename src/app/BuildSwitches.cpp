#include "app/BuildSwitches.h"

// Neither program is built for a phone system; only isMobile() differs between them.

bool isMobileOs()
{
    return false;
}

bool isMobileOsA()
{
    return false;
}

bool isMobileOsB()
{
    return false;
}
