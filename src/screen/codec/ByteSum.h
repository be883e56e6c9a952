#pragma once

#include "link/wire/Packed.h"

/// The check value that the cards use throughout: the complement of the 32-bit sum of all bytes.
inline quint32 invertedByteSum(const QByteArray& bytes)
{
    return ~byteSum(bytes);
}
