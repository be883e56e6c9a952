#pragma once

// What every fuzz target shares: a quiet, sandboxed process, and a way to split the fuzzer's bytes into the
// choices a target makes and the content it hands to a reader.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

/// Cuts the process off from the user's files and network, makes the application object that the readers
/// expect, and silences the log, which would otherwise be written once for every refused input.
void initFuzzProcess(int* argc, char*** argv);

/// Writes \a content to a file of the process's own scratch folder, whose path it returns. The same path is
/// reused for every input of a run.
QString writeScratchFile(const QByteArray& content, const QString& name = QStringLiteral("input"));

/// The fuzzer's bytes, read from the front for choices and then handed over whole as content.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_bytes(reinterpret_cast<const char*>(data), int(size))
    {
    }

    /// The next byte, or 0 once none is left.
    quint8 takeByte()
    {
        if (m_position >= m_bytes.size())
            return 0;
        return quint8(m_bytes[m_position++]);
    }

    quint16 takeWord() { return quint16(takeByte() | takeByte() << 8); }

    bool isEmpty() const { return m_position >= m_bytes.size(); }

    /// The next \a count bytes, or as many as are left.
    QByteArray take(int count)
    {
        const QByteArray taken = m_bytes.mid(m_position, count);
        m_position += taken.size();
        return taken;
    }

    /// All that has not been taken yet.
    QByteArray rest() const { return m_bytes.mid(m_position); }

private:
    QByteArray m_bytes;
    int m_position = 0;
};
