// The send to cards that take a folder tree.

#include "link/ops/FlashSteps.h"
#include "link/ops/SendRun.h"
#include "link/ops/Support.h"
#include "link/wire/ProgressReceiver.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "screen/LedScreen.h"
#include "screen/compiler/SendContext.h"

#include <QDir>

namespace {

// Positions of the progress bar.
constexpr int Starting = 23;
constexpr int Streaming = 25;
constexpr int Finishing = 125;
constexpr int Done = 127;

/// What the playlist, the project and the fonts are reckoned to add to the programs' data.
constexpr qint64 TreeOverhead = 10240;
constexpr qint64 Mebibyte = 1 << 20;

class TreeRun : SendRun
{
public:
    TreeRun(LedScreen& screen, const SendParam& param)
        : SendRun(screen, param, Done)
    {
    }

    bool run()
    {
        if (!begin())
            return false;
        // Only now is it certain which card is there.
        if (!m_screen.isRkxx())
            return m_screen.sendProgram(m_param);
        if (!unlock() || !fitWindows())
            return false;
        return close(render() && announce(sendingText()) && report(Starting)
                     && (m_param.toDisk ? writeToDisk() : sendToCard()));
    }

private:
    SendContext makeContext() const
    {
        SendContext context;
        context.total = qMax<qint64>(1, m_screen.getDataSize() + TreeOverhead);
        context.receiver = m_receiver;
        context.base = Streaming;
        context.toDisk = m_param.toDisk;
        if (m_param.hostMark) {
            context.hostText = m_param.hostText;
            context.macText = m_param.macText;
        }
        return context;
    }

    bool writeToDisk()
    {
        // Should this fail, so will the first file.
        const QString folder = m_param.folder + "TAVMIX/";
        QDir().mkpath(folder);

        SendContext context = makeContext();
        if (!report(Streaming))
            return false;
        if (m_screen.writeRkxxFolder(folder, context) == 0 || !m_screen.writeRkxxUsbFiles(m_param))
            return failToWrite();
        reportFinal(Finishing, Libstr::tr("Finishing..."));
        return true;
    }

    bool sendToCard()
    {
        // Without the card's list every video is sent, which only takes longer.
        if (!m_screen.cmdUpdateResourceList_RKxx())
            libLog(LogError, "ERROR: in cmdUpdateResourceList_RKxx");

        SendContext context = makeContext();
        if (!startFlash(m_screen, m_receiver, quint32(context.total / Mebibyte + 1)))
            return false;

        qint64 streamed = 0;
        const auto stream = [&] {
            streamed = m_screen.writeRkxxFolder({}, context);
            return streamed > 0 || failToSend();
        };
        bool written = report(Streaming) && runOverTcp(m_screen, m_receiver, stream);

        // A text here would cover that of the failure.
        written = report(Finishing, written ? Libstr::tr("Finishing...") : QString()) && written;
        const BorrowedIoType udp(m_screen, IoTypeUdp);
        if (finishFlash(m_screen, m_receiver, written, 0, written ? streamed : 0))
            return true;
        reportFinal(Done);
        return false;
    }
};

} // namespace

bool sendProgramRkxx(LedScreen& screen, const SendParam& param)
{
    return TreeRun(screen, param).run();
}
