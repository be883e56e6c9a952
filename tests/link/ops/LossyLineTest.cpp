// Sends over a line that loses, repeats, delays and spoils what it carries.

#include "link/ops/Sign.h"
#include "support/LogCapture.h"
#include "support/LossyRelay.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Meets the first command with that code from the last piece of the programs on with the fault.
card::SimulatedCard::FaultRule fromTheLastPiece(quint8 code, const Fault& fault)
{
    return
        [=, announced = quint64(0), isThere = false, isDone = false](const card::Command& command) mutable {
            if (command.code == CMD_START_FLASH)
                announced = card::numberAt(command.payload, 4, 4);
            isThere = isThere
                      || (command.code == CMD_WRITE_FLASH
                          && card::numberAt(command.payload, 0, 4) + command.payload.size() - 4 == announced);
            return isThere && command.code == code && !std::exchange(isDone, true) ? fault : Fault();
        };
}

} // namespace

TEST(Send, CardThatMayHaveMissedTheFinishIsToldToDropTheData)
{
    {
        // An older card is asked for its version before the finish; a spoilt request gets a refusal.
        Sign sign(TestCards::Older);
        sign.card.setFaultRule(fromTheLastPiece(CMD_READ_VERSION, Fault::refuse(card::BadChecksum)));
        EXPECT_FALSE(sign.send());
        EXPECT_TRUE(sign.user.texts.contains("Error on finish command:Checksum error"));
        expectGivenUp(sign, "Send data error:Checksum error");

        // The finish itself arrives spoilt, and the card does not carry it out.
        sign.card.setFaultRule();
        sign.card.fail(CMD_FINISH_FLASH, Fault::refuse(card::BadChecksum), 1);
        EXPECT_FALSE(sign.send());
        EXPECT_THAT(sign.finishes(), ElementsAre(5, 0));
        EXPECT_EQ(sign.card.state().transfer, card::Transfer::None);

        // A refused start has begun nothing.
        sign.card.setFaultRule();
        sign.card.fail(CMD_START_FLASH, Fault::refuse(card::BadParameter));
        EXPECT_FALSE(sign.send());
        EXPECT_TRUE(sign.finishes().isEmpty());
    }

    // Its answer to the start is lost, both times; for all that the program knows, the card has begun.
    for (const quint16 model : {TestCards::Kind5, TestCards::Rny}) {
        Sign sign(model);
        sign.beImpatient();
        sign.card.fail(CMD_START_FLASH, {Fault::DropReply});
        EXPECT_FALSE(sign.send());
        EXPECT_TRUE(sign.user.texts.contains("Error on start command: Recieve timeout"));
        EXPECT_THAT(sign.finishes(), ElementsAre(0));
        EXPECT_EQ(sign.card.state().transfer, card::Transfer::None);
        const QByteArray finish = sign.card.commands(CMD_FINISH_FLASH).value(0).payload;
        EXPECT_EQ(finish, QByteArray(finish.size(), '\0')) << "no checksum, no length";
    }

    // A tree card over TCP answers the start too late. It takes the first TCP connection after the start for
    // its stream of files, so a finish there would be lost in it.
    {
        Sign sign(TestCards::Rny, IoTypeTcp);
        sign.beImpatient();
        sign.card.fail(CMD_START_FLASH, {Fault::Delay, 2250});
        EXPECT_FALSE(sign.send());
        EXPECT_TRUE(sign.user.texts.contains("Error on start command: Recieve timeout"));
        EXPECT_THAT(sign.finishes(), ElementsAre(0));
        EXPECT_EQ(sign.card.commands(CMD_FINISH_FLASH).value(0).channel, card::Channel::Udp);
        EXPECT_EQ(sign.card.state().transfer, card::Transfer::None);
        EXPECT_EQ(sign.screen.getConnectParam().getActiveIoType(), IoTypeTcp);
    }
}

TEST(Send, TakesNeitherALateNorASpoiltReplyForTheCardsAnswer)
{
    const struct
    {
        const char* name;
        std::function<void(RunningCard&)> spoil;
        const char* logged;
    } cases[] = {
        {"the last piece's reply comes late, before the finish's",
         [](RunningCard& card) { card.setFaultRule(fromTheLastPiece(CMD_WRITE_FLASH, {Fault::Late})); },
         "it came late"},
        {"the finish's reply is spoilt",
         [](RunningCard& card) { card.fail(CMD_FINISH_FLASH, {Fault::Corrupt}, 1); }, "dropped"},
    };
    for (const IoType type : {IoTypeUdp, IoTypeTcp}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(testing::Message() << test.name << (type == IoTypeTcp ? " over TCP" : " over UDP"));
            Sign sign(TestCards::Kind5, type);
            sign.beImpatient();
            test.spoil(sign.card);
            const LogCapture log;
            EXPECT_TRUE(sign.send());
            expectSent(sign);
            EXPECT_TRUE(log.contains(test.logged));
        }
    }
}

TEST(Send, WaitsPastAFinishReplyWhoseHeadIsSpoilt)
{
    // The two bytes of the length make the frame claim more than came, and so would end the wait before its
    // sum was checked; any other byte spoils its sum. Each case waits out the time once, and no sound reply
    // on loopback takes as long.
    constexpr int SpoiltReplyTimeoutMs = 400;
    const QVector<int> wholeHead{0, 1, 2, 3, 4, 5, 6, 7};
    const QVector<int> length{0, 1};
    const struct
    {
        quint16 model;
        IoType type;
        QVector<int> offsets;
    } cases[] = {
        {TestCards::Kind5, IoTypeUdp, wholeHead},
        {TestCards::Kind5, IoTypeTcp, wholeHead},
        {TestCards::Older, IoTypeUdp, length},
        {TestCards::Rny, IoTypeTcp, length},
    };
    for (const auto& test : cases) {
        for (const int offset : test.offsets) {
            SCOPED_TRACE(testing::Message()
                         << CardType(test.model).getName().toStdString() << " over "
                         << (test.type == IoTypeTcp ? "TCP" : "UDP") << ", byte " << offset);
            Sign sign(test.model, test.type);
            sign.screen.setTimeout(SpoiltReplyTimeoutMs);
            sign.card.fail(CMD_FINISH_FLASH, Fault::corrupt(offset, 0x01), 1);
            const LogCapture log;
            EXPECT_TRUE(sign.send());
            expectSent(sign);
            EXPECT_THAT(sign.finishes(), ElementsAre(Protocol::FinishOk, Protocol::FinishOk));
            EXPECT_TRUE(log.contains("dropped 12 bytes of the reply"));
        }
    }
}

namespace {

/// How the sends through a lossy relay ended.
struct Tally
{
    int finished = 0;
    QStringList failures;
    /// Sends that failed and whose card was left waiting for a finish, which got lost as well.
    int cardsLeftWaiting = 0;
    int datagrams = 0;
    int faults = 0;
};

/// Each send goes to another card family, through a relay that spoils \a faultRate of the datagrams. A send
/// either ends with the card showing the page or says that it failed.
Tally sendThroughALossyRelay(double faultRate, int sends)
{
    constexpr int TimeoutMs = 200;
    Tally tally;
    for (int seed = 1; seed <= sends; ++seed) {
        SCOPED_TRACE(seed);
        Sign sign(std::array{TestCards::Older, TestCards::Kind5, TestCards::Rny}[seed % 3]);
        const LossyRelay relay(sign.card.port(), faultRate, quint32(seed), TimeoutMs * 8 / 5);
        sign.screen.setCardAddress("127.0.0.1", relay.port());
        sign.screen.setTimeout(TimeoutMs);
        if (sign.send(userWho(3))) {
            expectSent(sign);
            ++tally.finished;
        } else {
            EXPECT_FALSE(sign.user.lastMessageOk || sign.user.lastText().contains("Success"))
                << sign.user.lastText();
            tally.failures += sign.user.lastText();
            tally.cardsLeftWaiting += sign.card.state().transfer != card::Transfer::None;
        }
        const LossyRelay::Counts counts = relay.counts();
        const int faults = counts.dropped + counts.repeated + counts.delayed + counts.corrupted;
        tally.faults += faults;
        tally.datagrams += counts.passed + faults;
    }
    return tally;
}

} // namespace

TEST(Send, EndsIntactOrSaysSoThroughALossyNetwork)
{
    for (const double faultRate : {0.02, 0.1}) {
        SCOPED_TRACE(faultRate);
        const Tally tally = sendThroughALossyRelay(faultRate, 3);
        EXPECT_GT(tally.finished, 0);
        EXPECT_GT(tally.faults, 0);
    }
}

// Takes minutes: --gtest_also_run_disabled_tests --gtest_filter=*ManySends*
TEST(Send, DISABLED_ManySendsThroughALossyNetwork)
{
    for (const double faultRate : {0.02, 0.1}) {
        const Tally tally = sendThroughALossyRelay(faultRate, 80);
        std::printf("%g %% faults (%d of %d datagrams): %d of 80 sends finished, %d cards left waiting; "
                    "failures:\n%s\n",
                    faultRate * 100, tally.faults, tally.datagrams, tally.finished, tally.cardsLeftWaiting,
                    qPrintable(tally.failures.join('\n')));
    }
}
