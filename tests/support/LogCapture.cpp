#include "support/LogCapture.h"

LogCapture::LogCapture()
{
    m_previous = setLibLogHook([this](int level, const QString& message) {
        const QMutexLocker lock(&m_mutex);
        m_lines << QString::number(level) + ' ' + message;
    });
}

LogCapture::~LogCapture()
{
    setLibLogHook(m_previous);
}

QStringList LogCapture::lines() const
{
    const QMutexLocker lock(&m_mutex);
    return m_lines;
}

bool LogCapture::contains(const QString& text) const
{
    return !lines().filter(text).isEmpty();
}
