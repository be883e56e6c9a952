// Replies arrive from whatever answers on the card's address: the frame checks and the records of extra
// values must hold against any datagram.

#include "link/wire/IoEntity.h"
#include "link/wire/LedCmd.h"
#include "link/wire/ReplyCheck.h"
#include "link/wire/XData.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const quint8 choice = input.takeByte();
    LedCmd reply(input.rest());
    if (choice & 1)
        reply.unscramble();

    // Expecting what the frame says of itself gets the fuzzer past the checks to the card's status.
    ReplyCheck check;
    check.expectedPayload = choice & 2 ? AnyLength : reply.getPayloadLength();
    check.pid = reply.getTail().pid;
    check.sentPanelId = reply.getHead().panelId;
    check.configPanelId = choice >> 4;
    check.isWholeReply(reply.getData());
    if (check.run(reply) == ERROR_NONE) {
        XData values;
        parseXData(reply.getPayload(), values);
    }
    return 0;
}
