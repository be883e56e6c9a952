#include "model/ByteList.h"

#include <QtEndian>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

/// QByteArray ends the process when it cannot double its block within 2 GiB.
constexpr int MaxSize = (1 << 30) - 64;

/// Large pages spare the kernel a fault for each 4 KiB of a large list, which on card data of a hundred
/// megabytes costs more than writing it.
void preferLargePages([[maybe_unused]] char* start, [[maybe_unused]] qsizetype length)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr quintptr LargePage = 2 * 1024 * 1024;
    const quintptr first = (quintptr(start) + LargePage - 1) & ~(LargePage - 1);
    const quintptr end = (quintptr(start) + quintptr(length)) & ~(LargePage - 1);
    // Only advice: where the system has no large pages, the list works the same.
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
}

} // namespace

ByteList::ByteList(int capacity)
{
    m_bytes.reserve(capacity);
    preferLargePages(m_bytes.data(), m_bytes.capacity());
}

void ByteList::append(const void* source, int length)
{
    if (hasRoomFor(length))
        m_bytes.append(static_cast<const char*>(source), length);
}

void ByteList::append(const QByteArray& bytes)
{
    // The copy keeps the bytes alive when a list is appended to itself.
    const QByteArray source = bytes;
    append(source.constData(), source.size());
}

void ByteList::appendU8(quint32 value)
{
    appendFill(value, 1);
}

void ByteList::appendU16(quint32 value)
{
    const quint16_le bytes(static_cast<quint16>(value));
    append(&bytes, sizeof bytes);
}

void ByteList::appendU32(quint32 value)
{
    const quint32_le bytes(value);
    append(&bytes, sizeof bytes);
}

void ByteList::appendFill(quint32 value, int count)
{
    if (hasRoomFor(count))
        m_bytes.append(count, static_cast<char>(value));
}

void ByteList::clear()
{
    m_bytes.reserve(m_bytes.capacity()); // or resizing to 0 would free the block
    m_bytes.resize(0);
    m_overflowed = false;
}

bool ByteList::hasRoomFor(int length)
{
    if (length > MaxSize - size())
        m_overflowed = true;
    return length > 0 && !m_overflowed;
}
