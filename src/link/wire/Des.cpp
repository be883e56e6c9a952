#include "link/wire/Des.h"

#include <QtEndian>

#include <algorithm>
#include <array>

// Bit n of the standard's tables, counted from 1, is bit n - 1 of an integer here; reading a block as a
// little-endian number then gives the numbering from the low end of each byte.

namespace {

// clang-format off
constexpr std::array<quint8, 64> InitialPermutation{
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr std::array<quint8, 32> RoundPermutation{
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};

constexpr std::array<quint8, 56> PermutedChoice1{
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};

constexpr std::array<quint8, 48> PermutedChoice2{
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4,
    26,  8, 16,  7, 27, 20, 13,  2, 41, 52, 31, 37, 47, 55, 30, 40,
    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr std::array<quint8, 16> KeyRotations{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr quint8 SBoxes[8][4][16]{
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

template <std::size_t Size>
constexpr quint64 permute(quint64 bits, const std::array<quint8, Size>& table)
{
    quint64 result = 0;
    for (std::size_t i = 0; i < Size; ++i)
        result |= (bits >> (table[i] - 1) & 1) << i;
    return result;
}

constexpr auto FinalPermutation = [] {
    std::array<quint8, 64> inverse{};
    for (std::size_t i = 0; i < inverse.size(); ++i)
        inverse[InitialPermutation[i] - 1] = quint8(i + 1);
    return inverse;
}();

/// For each S-box and each of its inputs, what it adds to the result of a round.
constexpr auto RoundTables = [] {
    std::array<std::array<quint32, 64>, 8> tables{};
    for (int box = 0; box < 8; ++box) {
        for (quint64 input = 0; input < 64; ++input) {
            const quint64 row = permute(input, std::array<quint8, 2>{6, 1});
            const quint64 column = permute(input, std::array<quint8, 4>{5, 4, 3, 2});
            const quint64 output = permute(SBoxes[box][row][column], std::array<quint8, 4>{4, 3, 2, 1});
            tables[box][input] = quint32(permute(output << (4 * box), RoundPermutation));
        }
    }
    return tables;
}();

using KeySchedule = std::array<quint64, 16>;

KeySchedule keySchedule(const char* key, bool decrypt)
{
    constexpr int HalfBits = 28;
    constexpr quint64 HalfMask = (1 << HalfBits) - 1;
    const auto rotate = [](quint64 half, int by) {
        return (half >> by | half << (HalfBits - by)) & HalfMask;
    };

    quint64 bits = permute(qFromLittleEndian<quint64>(key), PermutedChoice1);
    KeySchedule schedule;
    for (std::size_t round = 0; round < schedule.size(); ++round) {
        const int by = KeyRotations[round];
        bits = rotate(bits & HalfMask, by) | rotate(bits >> HalfBits, by) << HalfBits;
        schedule[round] = permute(bits, PermutedChoice2);
    }
    if (decrypt)
        std::reverse(schedule.begin(), schedule.end());
    return schedule;
}

quint32 feistel(quint32 half, quint64 roundKey)
{
    // The expansion gives each S-box four bits and both of their neighbours, around the ends too.
    const quint64 wrapped = half >> 31 | quint64(half) << 1 | quint64(half) << 33;
    quint32 result = 0;
    for (int box = 0; box < 8; ++box)
        result |= RoundTables[box][(wrapped >> (4 * box) ^ roundKey >> (6 * box)) & 63];
    return result;
}

quint64 runRounds(quint64 block, const KeySchedule& schedule)
{
    auto left = quint32(block);
    auto right = quint32(block >> 32);
    for (const quint64 roundKey : schedule) {
        left ^= feistel(right, roundKey);
        std::swap(left, right);
    }
    return right | quint64(left) << 32;
}

} // namespace

QByteArray desEcbCrypt(const QByteArray& data, const QByteArray& key, DesDirection direction)
{
    const bool decrypt = direction == DesDirection::Decrypt;
    const bool triple = key.size() > DesBlockSize;
    const QByteArray keys = key.leftJustified(2 * DesBlockSize, '\0');
    const KeySchedule outer = keySchedule(keys.constData(), decrypt);
    const KeySchedule inner = keySchedule(keys.constData() + DesBlockSize, !decrypt);

    const int blocks = (data.size() + DesBlockSize - 1) / DesBlockSize;
    QByteArray result = data.leftJustified(blocks * DesBlockSize, '\0');
    char* block = result.data();
    for (int i = 0; i < blocks; ++i, block += DesBlockSize) {
        // Between the passes of triple DES the final and the initial permutation cancel out.
        quint64 bits = runRounds(permute(qFromLittleEndian<quint64>(block), InitialPermutation), outer);
        if (triple)
            bits = runRounds(runRounds(bits, inner), outer);
        qToLittleEndian(permute(bits, FinalPermutation), block);
    }
    return result;
}
