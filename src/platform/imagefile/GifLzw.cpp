#include "platform/imagefile/GifLzw.h"

namespace {

constexpr int ClearCode = GifColorTable::Size;
constexpr int EndCode = ClearCode + 1;
constexpr int LastCode = 4095;
constexpr int FirstCodeSize = GifColorTable::BitDepth + 1;
constexpr int MaxBlockSize = 255;

class BitPacker
{
public:
    void write(int code, int size)
    {
        m_pending |= quint32(code) << m_pendingBits;
        for (m_pendingBits += size; m_pendingBits >= 8; m_pendingBits -= 8, m_pending >>= 8)
            m_bytes += char(m_pending);
    }

    QByteArray takeBlocks()
    {
        write(0, 7);
        QByteArray blocks;
        for (int start = 0; start < m_bytes.size(); start += MaxBlockSize) {
            const QByteArray block = m_bytes.mid(start, MaxBlockSize);
            blocks.append(char(block.size())).append(block);
        }
        return blocks.append('\0');
    }

private:
    QByteArray m_bytes;
    quint32 m_pending = 0;
    int m_pendingBits = 0;
};

} // namespace

QByteArray GifLzw::compress(const std::vector<GifPixel>& pixels)
{
    m_children.resize((LastCode + 1) * GifColorTable::Size);
    forget();

    BitPacker packer;
    int codeSize = FirstCodeSize;
    int assigned = EndCode;
    // The reader makes an entry for every code that it meets, the last one too, and widens with it.
    const auto writeString = [&](int code) {
        packer.write(code, codeSize);
        if (++assigned >= 1 << codeSize)
            ++codeSize;
    };

    packer.write(ClearCode, codeSize);
    int current = pixels.front().index;
    for (auto pixel = pixels.begin() + 1; pixel != pixels.end(); ++pixel) {
        const int place = current * GifColorTable::Size + pixel->index;
        if (m_children[place]) {
            current = m_children[place];
            continue;
        }
        writeString(current);
        m_children[place] = quint16(assigned);
        m_used.push_back(place);
        if (assigned == LastCode) {
            packer.write(ClearCode, codeSize);
            forget();
            codeSize = FirstCodeSize;
            assigned = EndCode;
        }
        current = pixel->index;
    }
    writeString(current);
    packer.write(ClearCode, codeSize);
    packer.write(EndCode, FirstCodeSize);
    return char(GifColorTable::BitDepth) + packer.takeBlocks();
}

void GifLzw::forget()
{
    for (int place : m_used)
        m_children[place] = 0;
    m_used.clear();
}
