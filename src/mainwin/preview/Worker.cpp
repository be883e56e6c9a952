#include "mainwin/preview/Worker.h"

#include <QThread>

namespace {

constexpr unsigned long PauseMs = 10;

} // namespace

Worker::Worker(ProgramSnapshot program)
    : m_player(std::move(program), QRandomGenerator::global()->generate())
    , m_thread(QThread::create(&Worker::doWork, this))
{
    m_thread->setObjectName("preview");
}

Worker::~Worker()
{
    {
        const QMutexLocker lock(&m_mutex);
        m_running = false;
    }
    m_stopped.wakeAll();
    m_thread->wait();
}

void Worker::start()
{
    m_thread->start();
}

QImage Worker::frame() const
{
    const QMutexLocker lock(&m_mutex);
    return m_frame;
}

void Worker::handOver(const std::vector<LiveFrame>& frames)
{
    const QMutexLocker lock(&m_mutex);
    m_liveFrames.insert(m_liveFrames.end(), frames.begin(), frames.end());
}

void Worker::acknowledge()
{
    const QMutexLocker lock(&m_mutex);
    m_announced = false;
}

void Worker::doWork()
{
    // Two images take turns. Should a repaint still hold the older one, drawing into it makes a copy.
    QImage next;
    QMutexLocker lock(&m_mutex);
    while (m_running) {
        const std::vector<LiveFrame> liveFrames = std::exchange(m_liveFrames, {});
        lock.unlock();
        for (const LiveFrame& frame : liveFrames)
            m_player.setLiveFrame(frame);
        m_player.previewStep(next);

        lock.relock();
        m_frame.swap(next);
        if (!std::exchange(m_announced, true)) {
            lock.unlock();
            emit resultReady();
            lock.relock();
        }
        if (m_running)
            m_stopped.wait(&m_mutex, PauseMs);
    }
}
