// Replies arrive from whatever answers on the card's address, and during a broadcast from every host of the
// network: sifting each sender's bytes apart, the frame checks and the records of extra values must hold
// against any bytes from any senders, in any pieces, late or spoilt.

#include "link/wire/Arrivals.h"
#include "link/wire/LedCmd.h"
#include "link/wire/ReplyCheck.h"
#include "link/wire/XData.h"
#include "support/FuzzInput.h"
#include "support/FuzzSeeds.h"

#include <climits>
#include <utility>
#include <vector>

namespace {

using Piece = std::pair<IoEntity::Sender, QByteArray>;

/// The pieces in the order in which they arrive, each after its head of two bytes: the sender, and the
/// piece's length, 0 for all that is left.
std::vector<Piece> takePieces(FuzzInput& input, bool scrambled)
{
    std::vector<Piece> pieces;
    while (!input.isEmpty()) {
        const IoEntity::Sender sender = quint32(input.takeByte() % ReplySenders);
        const int length = input.takeByte();
        QByteArray bytes = input.take(length ? length : INT_MAX);
        if (scrambled) {
            LedCmd frame(bytes);
            frame.unscramble();
            bytes = frame.getData();
        }
        pieces.emplace_back(sender, bytes);
    }
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const quint8 choice = input.takeByte();
    const quint8 pidShift = input.takeByte();
    const quint8 earlierCount = input.takeByte();
    const std::vector<Piece> pieces = takePieces(input, choice & ReplyScrambled);

    // The first sender stands for the card. Expecting what its bytes say of themselves, the panel id at their
    // head and the pid at their end, gets the fuzzer past the checks to the card's status; a shift of the pid
    // makes its last frame a late reply, or a stranger's.
    QByteArray cards;
    for (const auto& [sender, bytes] : pieces) {
        if (sender == quint32(ReplyCard))
            cards += bytes;
    }
    const LedCmd first(cards);
    ReplyCheck check;
    check.expectedPayload = choice & ReplyOfAnyLength ? AnyLength : first.getPayloadLength();
    check.pid = quint8(first.getTail().pid + pidShift);
    check.sentPanelId = first.getHead().panelId;
    check.configPanelId = choice >> 4;
    for (int i = 1; i <= earlierCount; ++i)
        check.earlierPids.set(quint8(check.pid - i));

    // The pieces come in as the receive loop reads them, until the sieve or a full share of the host asked
    // ends the wait; a broadcast waits out its time, whatever came. Pieces that come after the end are never
    // read.
    const int expectedTotal =
        check.expectedPayload == AnyLength ? AnyLength : check.expectedPayload + LedCmd::Overhead;
    const bool broadcast = choice & ReplyByBroadcast;
    Arrivals arrivals(expectedTotal, check.sieve(broadcast), broadcast);
    for (const auto& [sender, bytes] : pieces) {
        if (arrivals.add(sender, bytes))
            break;
    }
    const QByteArray kept = arrivals.finish().bytes;

    if (check.run(LedCmd(kept)) == ERROR_NONE) {
        XData values;
        parseXData(LedCmd(kept).getPayload(), values);
    }
    return 0;
}
