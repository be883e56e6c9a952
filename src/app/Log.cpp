#include "app/Log.h"

#include "app/AppPaths.h"

#include <QFile>
#include <QMutex>
#include <QTime>

#include <cstdarg>

namespace {

constexpr int MaxKeptLines = 2047;

class Log
{
public:
    void writeLog(int level, const QString& text)
    {
        if (level <= 0)
            return;

        const QMutexLocker lock(&m_mutex);
        const QString line = QTime::currentTime().toString("HH:mm:ss") + QString(" %1 ").arg(level) + text;
        m_lines.append(line);
        if (m_lines.size() > MaxKeptLines)
            m_lines.removeFirst();

        if (m_file.isOpen() || openFile())
            m_file.write(line.toUtf8() + '\n');
    }

    QStringList lines()
    {
        const QMutexLocker lock(&m_mutex);
        return m_lines;
    }

    void closeFile()
    {
        const QMutexLocker lock(&m_mutex);
        m_file.close();
    }

private:
    bool openFile()
    {
        const QString folder = getTempDir();
        if (folder.isEmpty())
            return false;
        m_file.setFileName(folder + "app.log");
        // Unbuffered, so that the file is complete up to its last line when the process dies.
        return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    QMutex m_mutex;
    QStringList m_lines;
    QFile m_file;
};

// Null once it is destroyed, which the destructors of other static objects may outlive.
Q_GLOBAL_STATIC(Log, processLog)

} // namespace

void logText(int level, const QString& text)
{
    if (Log* log = processLog())
        log->writeLog(level, text);
}

void logFormat(int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QString text = QString::vasprintf(format, arguments);
    va_end(arguments);
    logText(level, text);
}

void logFormatStr(int level, const char* format, const QString& text)
{
    logFormat(level, format, qUtf8Printable(text));
}

void logFormatStr2(int level, const char* format, const QString& first, const QString& second)
{
    logFormat(level, format, qUtf8Printable(first), qUtf8Printable(second));
}

void libLogSink(int level, const QString& text)
{
    logText(level, text);
}

QStringList getLogLines()
{
    return processLog->lines();
}

void closeLogFile()
{
    processLog->closeFile();
}
