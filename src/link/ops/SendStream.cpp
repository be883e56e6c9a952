// The send to cards that take one compiled data stream.

#include "link/ops/SendRun.h"
#include "link/ops/Support.h"
#include "link/wire/ProgressReceiver.h"
#include "model/LedProgram.h"
#include "model/Libstr.h"
#include "screen/LedScreen.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

namespace {

// Positions of the progress bar.
constexpr int OverlapChecked = 6;
constexpr int Compiling = 20;
constexpr int Sending = 70;
constexpr int Compiled = 75;
constexpr int DiskDone = 80;
constexpr int SendDone = 180;

constexpr quint64 WifiTipIntervalMs = 7 * 24 * 60 * 60 * 1000;

bool isTooSimple(const QString& password)
{
    static const QRegularExpression oneKindOfCharacter(
        QRegularExpression::anchoredPattern(R"(\d{8,}|[a-zA-Z]{8,})"));
    return oneKindOfCharacter.match(password).hasMatch();
}

class StreamRun : SendRun
{
public:
    StreamRun(LedScreen& screen, const SendParam& param)
        : SendRun(screen, param, param.toDisk ? DiskDone : SendDone)
    {
    }

    bool run()
    {
        if (!begin())
            return false;
        // Only now is it certain which card is there.
        if (m_screen.isRkxx())
            return sendProgramRkxx(m_screen, m_param);
        if (!m_param.toDisk && !(unlock() && checkSoftwareVersion() && checkWifiPassword()))
            return false;
        if (!fitWindows() || !checkOverlap() || !report(OverlapChecked))
            return false;

        m_screen.setTempLayerWindows(true);
        const bool succeeded = render() && announce(Libstr::tr("Compiling...")) && compileAndDeliver();
        m_screen.setTempLayerWindows(false);
        return close(succeeded);
    }

private:
    bool checkSoftwareVersion() const
    {
        const int needed = m_screen.getXData(XDataMinSoftware).toInt();
        qCDebug(linkTrace, "verInt = %d", needed);
        if (needed == 0 || needed <= m_param.softwareVersion)
            return true;
        progressShow(m_receiver, Libstr::tr("Current software version is lower, please update"), false);
        return stop(ProgressButtons::Ended);
    }

    bool checkWifiPassword()
    {
        if (!m_param.hostMark || !m_screen.getCardType().hasWifi() || !m_screen.cmdReadWifi())
            return true;
        // Unsigned, so that a clock which was once set ahead cannot silence the tip for long.
        const auto sinceLastTip = quint64(QDateTime::currentMSecsSinceEpoch()) - quint64(m_param.lastWifiTip);
        if (sinceLastTip <= WifiTipIntervalMs || m_screen.getWifiMode() != WifiAccessPoint
            || !isTooSimple(m_screen.getWifiApPassword()))
            return true;

        m_screen.setErrorCode(ERROR_WIFI_PWD_TOO_SIMPLE);
        return !progressAsk(m_receiver, m_screen.getErrorText(), true)
               || stop(ProgressButtons::OkOnly, Libstr::tr("Finishing..."));
    }

    bool checkOverlap()
    {
        const LedProgram* program = m_screen.findOverlappedProgram();
        const QString question = Libstr::tr("Zone is overlap in: %1, do you want to edit it ?");
        return !program || !progressAsk(m_receiver, question.arg(program->getName()))
               || failWith(m_screen, ERROR_WNDS_OVERLAPPED);
    }

    bool compileAndDeliver()
    {
        // Should this fail, so will the file. On a disk, the folder is made once there is room for it: a full
        // disk may have room only once its earlier export is gone.
        if (m_param.toDisk && !m_param.disk)
            QDir().mkpath(m_param.folder);

        const QString path = m_param.filePath();
        bool roomMade = true;
        std::function<bool(qint64)> makeRoom;
        if (m_param.disk) {
            makeRoom = [&](qint64 fileSize) {
                roomMade = makeDiskRoom(Compiled, m_screen.usbFiles(fileSize, m_param.withWifi));
                if (roomMade)
                    QDir().mkpath(m_param.folder);
                return roomMade;
            };
        }
        const qint64 headLength = m_screen.writeSendFile(m_receiver, Compiling, path, m_param, makeRoom);
        if (headLength == 0 && !roomMade)
            return false;
        if (headLength == 0)
            return m_param.toDisk ? failToWrite() : failAt(Libstr::tr("Compile data error"));
        if (!report(Compiled))
            return false;

        if (m_param.toDisk) {
            return report(Compiled, Libstr::tr("Finishing..."))
                   && (m_screen.writeUsbFiles(m_param.folder, m_param.withWifi, path) > 0 || failToWrite());
        }
        return report(Sending, sendingText())
               && (m_screen.sendFlashFile(m_receiver, Sending, path, headLength) || failToSend());
    }
};

} // namespace

bool sendProgramStream(LedScreen& screen, const SendParam& param)
{
    return StreamRun(screen, param).run();
}
