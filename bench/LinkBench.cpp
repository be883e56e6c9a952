// Talking to a card: what the protocol adds to bare sockets, and what waiting costs.

#include "bench/support/Comparison.h"
#include "card/Ports.h"
#include "card/SimulatedCard.h"
#include "link/ops/Support.h"
#include "screen/LedScreen.h"
#include "screen/compiler/ItemTable.h"

#include <QTemporaryDir>

#include <netinet/in.h>
#include <sys/socket.h>

#include <ctime>

namespace {

constexpr quint16 LargePieceCard = 0x8001;
constexpr quint16 SmallPieceCard = 0x6400;
constexpr int SendSize = 4 << 20;
constexpr int ProjectSize = 100 << 10;

struct Sign
{
    explicit Sign(quint16 model)
        : card({CardType(model), LoopbackIp, 0, false, {}})
    {
        screen.setCardAddress(card.addressText(), card.port());
        screen.cmdReadVersion();
    }

    card::SimulatedCard card;
    LedScreen screen;
};

void require(benchmark::State& state, bool done)
{
    if (!done)
        state.SkipWithError("the card did not take part");
}

void writeFlash(benchmark::State& state)
{
    Sign sign(LargePieceCard);
    const QByteArray data(SendSize, 'x');
    const OpenTransport transport(sign.screen);
    require(state, sign.screen.cmdStartFlash(0, SendSize));
    for (auto _ : state)
        require(state, sign.screen.cmdWriteFlash(nullptr, 0, data));
}

/// The same frames to the same card, but built beforehand, and with replies that nobody looks at.
void exchangeBare(benchmark::State& state)
{
    Sign sign(LargePieceCard);
    QVector<QByteArray> frames;
    for (int offset = 0; offset < SendSize; offset += MaxFramedPiece)
        frames +=
            sign.screen.buildFrame({CMD_WRITE_FLASH, u32Bytes(offset) + QByteArray(MaxFramedPiece, 'x')});
    require(state, sign.screen.cmdStartFlash(0, SendSize));

    const card::Descriptor handle(socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(LoopbackIp);
    address.sin_port = htons(sign.card.port());
    char reply[IoEntity::BufferSize];
    for (auto _ : state) {
        for (const QByteArray& frame : qAsConst(frames)) {
            sendto(handle.number(), frame.constData(), frame.size(), 0, reinterpret_cast<sockaddr*>(&address),
                   sizeof address);
            recv(handle.number(), reply, sizeof reply, 0);
        }
    }
}

void readBack(benchmark::State& state)
{
    Sign sign(SmallPieceCard);
    sign.card.edit([](card::CardState& card) {
        const QByteArray project(ProjectSize, 'x');
        card.content.emplace();
        card.content->itemTable = buildItemTable(project, 0).left(sizeof(ItemTableHead) + sizeof(ItemRecord));
        card.content->items = {project};
    });
    const QTemporaryDir folder;
    for (auto _ : state)
        require(state, sign.screen.readBackProject(nullptr, folder.filePath("project.vexaprj")));
}

/// The time on the wall, or on a core, that one receive from a silent card takes.
Comparison::Measure waitForNothing(clockid_t clock)
{
    return [clock](benchmark::State& state) {
        const auto seconds = [clock] {
            timespec now{};
            clock_gettime(clock, &now);
            return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
        };
        ConnectParam connection;
        connection.setIoType(IoTypeUdp);
        connection.open();
        for (auto _ : state) {
            const double start = seconds();
            require(state, connection.recvData(AnyLength) == 0);
            state.SetIterationTime(seconds() - start);
        }
    };
}

const Comparison Writing("Write 4 MB over UDP, against bare sockets", 1.5, writeFlash, exchangeBare);
const Comparison Reading("Read back 100 KB, against one time-out", 1, readBack,
                         waitForNothing(CLOCK_MONOTONIC));
const Comparison Waiting("Processor time of a wait, against its length", 0.05,
                         waitForNothing(CLOCK_THREAD_CPUTIME_ID), waitForNothing(CLOCK_MONOTONIC),
                         Comparison::Clock::Manual);

} // namespace
