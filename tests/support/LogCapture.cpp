#include "support/LogCapture.h"

#include <QLoggingCategory>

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

TraceCapture* TraceCapture::s_current = nullptr;

TraceCapture::TraceCapture(const QString& category)
{
    s_current = this;
    QLoggingCategory::setFilterRules(category + ".debug=true");
    m_previous = qInstallMessageHandler(&TraceCapture::collect);
}

TraceCapture::~TraceCapture()
{
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules({});
    s_current = nullptr;
}

QString TraceCapture::text() const
{
    const QMutexLocker lock(&m_mutex);
    return m_text;
}

void TraceCapture::collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const QMutexLocker lock(&s_current->m_mutex);
    s_current->m_text += message + '\n';
}
