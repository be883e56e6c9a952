#pragma once

#include "mainwin/preview/ProgramPlayer.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <memory>

class QThread;

/// Plays a snapshot on a thread of its own, from start() until it is destroyed.
class Worker : public QObject
{
    Q_OBJECT

public:
    explicit Worker(ProgramSnapshot program);
    ~Worker() override;

    void start();
    /// The latest complete picture; null before the first.
    QImage frame() const;
    /// They are shown from the next tick on.
    void handOver(const std::vector<LiveFrame>& frames);
    /// Asks for the next resultReady().
    void acknowledge();

signals:
    /// Comes from the thread. It is not repeated until acknowledged, so a busy receiver gets no backlog.
    void resultReady();

private:
    void doWork();

    ProgramPlayer m_player; ///< the thread's alone
    std::unique_ptr<QThread> m_thread;

    mutable QMutex m_mutex; ///< guards all that follows
    QWaitCondition m_stopped;
    bool m_running = true;
    bool m_announced = false;
    QImage m_frame;
    std::vector<LiveFrame> m_liveFrames;
};
