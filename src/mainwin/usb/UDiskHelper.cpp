#include "mainwin/usb/UDiskHelper.h"

#include "platform/drives/Drives.h"

#include <utility>

namespace {

constexpr int BurstMs = 1000;

} // namespace

UDiskHelper::UDiskHelper(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &UDiskHelper::at_timeout);

    const auto note = [this](bool& happened) {
        happened = true;
        if (!m_timer.isActive())
            m_timer.start(BurstMs);
    };
    connect(&Drives::instance(), &Drives::arrived, this, [this, note] { note(m_arrived); });
    connect(&Drives::instance(), &Drives::removed, this, [this, note] { note(m_removed); });
}

void UDiskHelper::at_timeout()
{
    if (std::exchange(m_arrived, false))
        emit sigUDiskPlugin();
    if (std::exchange(m_removed, false))
        emit sigUDiskEject();
}

bool ejectDrive(const QString& drive)
{
    return drive.isEmpty() || Drives::instance().eject(drive);
}
