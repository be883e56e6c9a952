#include "screen/compiler/SendContext.h"

#include "link/wire/LinkTrace.h"
#include "link/wire/ProgressReceiver.h"

bool SendContext::reportProgress(qint64 bytes)
{
    constexpr int Step = 10;

    // The total is an estimate that the playlist and the project may exceed.
    const int percent = int(qMin<qint64>((sent + bytes) * 100 / total, 100));
    if (percent < reportedPercent + Step)
        return true;
    reportedPercent = percent;
    cancelled = !progressReport(receiver, base + percent);
    if (!cancelled)
        qCDebug(linkTrace, "VDO_TCP: %d%%,  %d of %d", percent, int(sent), int(total));
    return !cancelled;
}
