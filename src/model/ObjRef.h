#pragma once

#include "model/ILedObj.h"

/// A pointer into the project tree that becomes null when its object is destroyed. Like the registry behind
/// it, it is for the user-interface thread only.
template <typename T>
class ObjRef
{
public:
    ObjRef() = default;
    ObjRef(T* object)
        : m_id(object ? object->getId() : QString())
    {
    }

    T* get() const { return static_cast<T*>(ILedObj::findById(m_id)); }

private:
    QString m_id;
};
