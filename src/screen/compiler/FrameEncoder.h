#pragma once

#include <QImage>
#include <QVarLengthArray>
#include <QVector>

class ByteList;
class ILedScreen;

/// Packs pictures into the planes that a screen's card plays: one bit a channel, or grey planes on a
/// full-colour card.
class FrameEncoder
{
public:
    explicit FrameEncoder(const ILedScreen& screen);

    bool writesGrayPlanes() const { return m_gray; }

    void append(const QImage& image, ByteList& list);

private:
    void appendBitPlanes(const QImage& image, ByteList& list) const;
    void appendGrayPlanes(const QImage& image, ByteList& list);

    bool m_gray;
    int m_colorType;
    int m_levelBits;
    QVarLengthArray<int, 3> m_planeBits; ///< for each plane, the bit of a pixel that lights it
    QVector<quint32> m_words;
};
