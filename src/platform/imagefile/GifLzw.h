#pragma once

#include "platform/imagefile/GifColorTable.h"

#include <QByteArray>

#include <vector>

/// Compresses the pixels of GIF frames. One serves a whole file, as its dictionary is costly to make.
class GifLzw
{
public:
    /// The image data of a frame, from the minimum code size to the block terminator. \a pixels is not empty.
    QByteArray compress(const std::vector<GifPixel>& pixels);

private:
    void forget();

    std::vector<quint16> m_children; // by code and next index: the code of the longer string, or 0
    std::vector<int> m_used;         // the places in m_children that are not 0
};
