#pragma once

#include "model/ILedObj.h"

/// The level of the tree that holds screens. It has no fields of its own.
class LedGroup : public ILedObj
{
public:
    LedGroup();

    LedObjType getType() const override { return LedObjType::Group; }
    std::unique_ptr<ILedObj> clone() const override;

    void saveProperties(QDomElement&) const override { }
    bool loadProperty(const QDomElement&) override { return false; }
};
