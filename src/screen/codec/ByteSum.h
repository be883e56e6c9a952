#pragma once

#include <QByteArray>

#include <numeric>

/// The check value that the cards use throughout: the complement of the 32-bit sum of all bytes.
inline quint32 invertedByteSum(const QByteArray& bytes)
{
    return ~std::accumulate(bytes.begin(), bytes.end(), quint32(0),
                            [](quint32 sum, char byte) { return sum + quint8(byte); });
}
