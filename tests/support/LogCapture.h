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
