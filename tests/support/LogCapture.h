#pragma once

#include "model/LibConfig.h"

#include <QMutex>
#include <QStringList>

/// Collects what the layers below the application log while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    /// Each as the level, a blank and the text: "9 [lib]...".
    QStringList lines() const;
    bool contains(const QString& text) const;

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
    LibLogHook m_previous;
};

/// Turns on the debug traces of a logging category, and collects them, while it lives.
class TraceCapture
{
public:
    explicit TraceCapture(const QString& category);
    ~TraceCapture();
    Q_DISABLE_COPY_MOVE(TraceCapture)

    QString text() const;
    bool contains(const QString& text) const { return this->text().contains(text); }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static TraceCapture* s_current;
    mutable QMutex m_mutex;
    QString m_text;
    QtMessageHandler m_previous;
};
