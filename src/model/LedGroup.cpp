#include "model/LedGroup.h"

#include "model/Libstr.h"

LedGroup::LedGroup()
{
    setName(Libstr::tr("Group"));
    setFrontend(false);
}

std::unique_ptr<ILedObj> LedGroup::clone() const
{
    return std::make_unique<LedGroup>(*this);
}
