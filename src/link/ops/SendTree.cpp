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
#include <QThread>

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
        if (!fitWindows())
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
        SendContext context = makeContext();
        if (!report(Streaming))
            return false;
        if (m_param.disk) {
            std::optional<ExportFiles> files = m_screen.measureRkxxFolder(context);
            if (!files)
                return failToSend();
            *files += m_screen.rkxxUsbFiles(m_param);
            if (!makeDiskRoom(Streaming, *files))
                return false;
        }
        // Only now, for a full disk may have room only once its earlier export is gone. Should this fail, so
        // will the first file.
        const QString folder = m_param.folder + "TAVMIX/";
        QDir().mkpath(folder);
        QString failure;
        if (m_screen.writeRkxxFolder(folder, context) == 0)
            failure = sendFailureText();
        else if (m_screen.writeRkxxUsbFiles(m_param) == 0)
            failure = failureText(Libstr::tr("Write data error"));
        reportFinal(Finishing, Libstr::tr("Finishing..."));
        return concluded(failure.isEmpty(), failure);
    }

    bool sendToCard()
    {
        // Without the card's list every video is sent, which only takes longer.
        if (!m_screen.cmdUpdateResourceList_RKxx())
            libLog(LogError, "ERROR: in cmdUpdateResourceList_RKxx");

        SendContext context = makeContext();
        if (!startFlash(m_screen, m_receiver, quint32(context.total / Mebibyte + 1)))
            return false;

        // From here on the card waits for the finish command, whatever goes wrong.
        QString failure;
        qint64 streamed = 0;
        bool written = report(Streaming);
        if (written) {
            const BorrowedIoType tcp(m_screen, IoTypeTcp);
            const OpenTransport transport(m_screen);
            if (!transport)
                failure = m_screen.getErrorText();
            else if ((streamed = m_screen.writeRkxxFolder({}, context)) == 0)
                failure = sendFailureText();
            // The card stores the last of the stream before the connection goes, and has the same time when
            // none came.
            QThread::msleep(RawStreamSettleMs);
            written = failure.isEmpty();
        }

        written = report(Finishing, Libstr::tr("Finishing...")) && written;
        return concluded(finishFlash(m_screen, m_receiver, written, 0, written ? streamed : 0), failure);
    }

    /// Ends a run that has got as far as the data. The \a failure that kept them from getting through is
    /// shown last, as "Finishing..." would cover it.
    bool concluded(bool delivered, const QString& failure) const
    {
        if (!delivered) {
            reportFinal(Done);
            if (!failure.isEmpty())
                progressShow(m_receiver, failure, false);
        }
        return delivered;
    }
};

} // namespace

bool sendProgramRkxx(LedScreen& screen, const SendParam& param)
{
    return TreeRun(screen, param).run();
}
