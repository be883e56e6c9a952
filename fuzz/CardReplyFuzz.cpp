// Replies arrive from whatever answers on the card's address: sifting what came in, the frame checks and the
// records of extra values must hold against any bytes, in any pieces, late or spoilt.

#include "link/wire/IoEntity.h"
#include "link/wire/LedCmd.h"
#include "link/wire/ReplyCheck.h"
#include "link/wire/XData.h"
#include "support/FuzzInput.h"
#include "support/FuzzSeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const quint8 choice = input.takeByte();
    const quint8 pidShift = input.takeByte();
    const quint8 earlierCount = input.takeByte();
    const int pieceSize = input.takeByte();
    QByteArray bytes = input.rest();
    if (choice & ReplyScrambled) {
        LedCmd scrambled(bytes);
        scrambled.unscramble();
        bytes = scrambled.getData();
    }

    // Expecting what the bytes say of themselves, the panel id at their head and the pid at their end, gets
    // the fuzzer past the checks to the card's status; a shift of the pid makes the last frame a late reply,
    // or a stranger's.
    const LedCmd first(bytes);
    ReplyCheck check;
    check.expectedPayload = choice & ReplyOfAnyLength ? AnyLength : first.getPayloadLength();
    check.pid = quint8(first.getTail().pid + pidShift);
    check.sentPanelId = first.getHead().panelId;
    check.configPanelId = choice >> 4;
    for (int i = 1; i <= earlierCount; ++i)
        check.earlierPids.set(quint8(check.pid - i));

    // The bytes come in as the receive loop reads them, a piece at a time until the buffer is full, and are
    // sifted after each piece: the sieve alone ends the wait, or a full buffer. The time may run out before
    // the sieve is content. A broadcast is never content: it waits out its time, whatever came.
    QByteArray received;
    bool content = false;
    for (int start = 0; start < bytes.size() && !content;) {
        const int length = qMin(pieceSize ? pieceSize : bytes.size(), IoEntity::BufferSize - received.size());
        received += bytes.mid(start, length);
        start += length;
        content = (check.sift(received, false) && !(choice & ReplyByBroadcast))
                  || received.size() >= IoEntity::BufferSize;
    }
    if (!content && choice & ReplyTimeIsUp)
        check.sift(received, true);

    if (check.run(LedCmd(received)) == ERROR_NONE) {
        XData values;
        parseXData(LedCmd(received).getPayload(), values);
    }
    return 0;
}
