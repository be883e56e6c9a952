// Sends over a line that loses, repeats, delays and spoils what it carries.

#include "link/ops/Sign.h"
#include "link/wire/LedCmd.h"
#include "screen/codec/FpgaJson.h"
#include "support/LogCapture.h"
#include "support/LossyRelay.h"
#include "support/ScreenSettings.h"

#include <QJsonDocument>
#include <QUdpSocket>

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

TEST(Send, ARepeatedFinishIsAnsweredAsBeforeThoughALateCopyOfAnEarlierRequestCameBetween)
{
    Sign sign(TestCards::Kind5);
    sign.beImpatient();
    sign.card.setFaultRule([&sign, isDone = false](const card::Command& command) mutable {
        if (command.code != CMD_FINISH_FLASH || std::exchange(isDone, true))
            return Fault();
        // The line brings it while the program still waits for the answer to the finish.
        const quint8 earlier = command.pid == Protocol::AnyPacketId + 1 ? 255 : command.pid - 1;
        QUdpSocket line;
        line.writeDatagram(LedCmd::build({CMD_XREAD, QByteArray(2, '\1')}, 0, earlier).getData(),
                           QHostAddress::LocalHost, sign.card.port());
        return Fault{Fault::DropReply};
    });

    EXPECT_TRUE(sign.send());
    expectSent(sign);
    QVector<int> codes;
    for (const card::Command& command : sign.card.commands())
        codes += command.code;
    EXPECT_THAT(codes.mid(codes.indexOf(CMD_FINISH_FLASH)),
                ElementsAre(CMD_FINISH_FLASH, CMD_XREAD, CMD_FINISH_FLASH));
}

namespace {

/// What a line sends the card when it brings a late copy of \a request.
void bringLateCopy(const card::Command& request, quint16 cardPort)
{
    const Request copy{CommandCode(request.code), request.payload, request.sub1, request.sub2,
                       request.scrambled};
    QUdpSocket line;
    line.writeDatagram(LedCmd::build(copy, request.panelId, request.pid).getData(), QHostAddress::LocalHost,
                       cardPort);
}

bool isPiece(const card::Command& command, int number)
{
    return command.code == CMD_SET_FPGA_PARAM && card::numberAt(command.payload, 1, 1) == quint64(number);
}

} // namespace

// The line loses the answer to a request and brings a late copy of an earlier one before the program sends
// the request again. Packet ids tell nothing of order: an older card's version read before a command has an
// id further on than the command's own.
TEST(Line, ALateCopyOfAnEarlierRequestChangesNothingOnTheCard)
{
    using IsCommand = std::function<bool(const card::Command&)>;
    const auto hasCode = [](quint8 code) {
        return [code](const card::Command& c) { return c.code == code; };
    };
    const struct
    {
        const char* name;
        quint16 model;
        IsCommand unanswered;
        IsCommand copied;
    } cases[] = {
        {"a piece of a document, piece 1 between piece 2 and its repetition", TestCards::Rk,
         [](const card::Command& c) { return isPiece(c, 2); },
         [](const card::Command& c) { return isPiece(c, 1); }},
        {"the version read before the finish, between the finish and its repetition", TestCards::Older,
         hasCode(CMD_FINISH_FLASH), hasCode(CMD_READ_VERSION)},
        {"the start, between the finish and its repetition", TestCards::Kind5, hasCode(CMD_FINISH_FLASH),
         hasCode(CMD_START_FLASH)},
        {"the start of a folder tree, between the finish and its repetition", TestCards::Rny,
         hasCode(CMD_FINISH_FLASH), hasCode(CMD_START_FLASH)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Sign sign(test.model);
        sign.beImpatient();
        sign.card.setFaultRule(
            [&, seen = QVector<card::Command>(), isDone = false](const card::Command& command) mutable {
                const bool isLost = test.unanswered(command) && !std::exchange(isDone, true);
                if (isLost) {
                    const auto copied = std::find_if(seen.crbegin(), seen.crend(), test.copied);
                    EXPECT_NE(copied, seen.crend());
                    if (copied != seen.crend())
                        bringLateCopy(*copied, sign.card.port());
                }
                seen += command;
                return isLost ? Fault{Fault::DropReply} : Fault();
            });

        if (test.model == TestCards::Rk) {
            LedScreen changed;
            changeAllSettings(changed);
            const auto basic = [](const CardConfig& config) {
                return QJsonDocument(buildFpgaObject(config, FpgaBasic)).toJson().toStdString();
            };
            QJsonObject settings = buildFpgaObject(changed.getConfig(), FpgaBasic);
            // So long that it takes five pieces.
            const int length = sign.screen.getSendPackageSize() * 9 / 2 - wrapFpgaParam(settings).size();
            settings["Filler"] = QString(length, 'x');
            EXPECT_TRUE(sign.screen.cmdSetFpgaParam(settings, FpgaBasic)) << sign.screen.getErrorText();
            EXPECT_EQ(card::numberAt(sign.card.commands(CMD_SET_FPGA_PARAM).value(0).payload, 0, 1), 5u);
            EXPECT_EQ(basic(sign.card.state().config), basic(changed.getConfig()));
        } else {
            EXPECT_TRUE(sign.send());
            expectSent(sign);
            EXPECT_EQ(sign.card.state().transfer, card::Transfer::None);
        }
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
    /// Sends whose card was left waiting for a finish, which got lost as well.
    int cardsLeftWaiting = 0;
    int datagrams = 0;
    int faults = 0;
    int spoiltFinishReplies = 0;
    /// For each card and transport, the sends that finished and those made.
    QMap<QString, std::pair<int, int>> roads;
};

/// Each send goes to another card family, over UDP or TCP, through a relay that spoils \a faultRate of the
/// datagrams and one in four of the finish's replies. A send either ends with the card showing the page or
/// says that it failed.
Tally sendThroughALossyRelay(double faultRate, int sends)
{
    constexpr int TimeoutMs = 200;
    constexpr double FinishReplyRate = 0.25;
    Tally tally;
    for (int seed = 1; seed <= sends; ++seed) {
        SCOPED_TRACE(seed);
        const quint16 model = std::array{TestCards::Older, TestCards::Kind5, TestCards::Rny}[seed % 3];
        const IoType type = seed / 3 % 2 ? IoTypeTcp : IoTypeUdp;
        const QString road = CardType(model).getName() + (type == IoTypeTcp ? " over TCP" : " over UDP");
        Sign sign(model, type);
        const LossyRelay relay(sign.card.port(), {faultRate, FinishReplyRate, TimeoutMs * 8 / 5},
                               quint32(seed));
        sign.screen.setCardAddress("127.0.0.1", relay.port());
        sign.screen.setTimeout(TimeoutMs);
        const bool isSent = sign.send(userWho(3));
        if (isSent) {
            expectSent(sign);
            ++tally.finished;
        } else {
            EXPECT_FALSE(sign.user.lastMessageOk || sign.user.lastText().contains("Success"))
                << sign.user.lastText();
            tally.failures += QString("%1, seed %2: %3").arg(road).arg(seed).arg(sign.user.lastText());
        }
        tally.cardsLeftWaiting += sign.card.state().transfer != card::Transfer::None;
        auto& [finished, made] = tally.roads[road];
        finished += isSent;
        ++made;

        const LossyRelay::Counts counts = relay.counts();
        tally.faults += counts.faults();
        tally.spoiltFinishReplies += counts.spoiltFinishReplies;
        tally.datagrams += counts.passed + counts.faults();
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
        EXPECT_EQ(tally.cardsLeftWaiting, 0);
    }
}

// Takes minutes: --gtest_also_run_disabled_tests --gtest_filter=*ManySends*
TEST(Send, DISABLED_ManySendsThroughALossyNetwork)
{
    constexpr int Sends = 84;
    for (const double faultRate : {0.02, 0.1}) {
        const Tally tally = sendThroughALossyRelay(faultRate, Sends);
        std::printf(
            "%g %% faults (%d of %d frames, %d of them finish replies spoilt): %d of %d sends finished, "
            "%d cards left waiting\n",
            faultRate * 100, tally.faults, tally.datagrams, tally.spoiltFinishReplies, tally.finished, Sends,
            tally.cardsLeftWaiting);
        for (auto road = tally.roads.cbegin(); road != tally.roads.cend(); ++road)
            std::printf("  %s: %d of %d\n", qPrintable(road.key()), road->first, road->second);
        std::printf("failures:\n%s\n", qPrintable(tally.failures.join('\n')));
        EXPECT_EQ(tally.cardsLeftWaiting, 0);
    }
}

// A program started anew numbers its requests from the same id again: after the same send, its clear equals
// the one that the last program sent before it quit, and must be carried out all the same.
TEST(Line, TheCardClearsForAProgramStartedAnewThoughItsRequestEqualsTheLastOnesLast)
{
    for (const quint16 model : {TestCards::Older, TestCards::Kind5, TestCards::Rjv, TestCards::Rny}) {
        SCOPED_TRACE(CardType(model).getName().toStdString());
        Sign sign(model);
        EXPECT_TRUE(sign.send());
        EXPECT_TRUE(sign.screen.cmdClearPanel());

        CompiledScreen anew(CardType(model).getCardClass());
        anew.addPage(anew.addWindow(anew.addProgram(), {0, 0, 96, 32}), 2);
        anew.screen.setTimeout(20000);
        sign.card.attach(anew.screen);
        anew.param.toDisk = false;
        anew.param.softwareVersion = sign.param.softwareVersion;
        EXPECT_TRUE(anew.write());
        ASSERT_TRUE(sign.card.state().content);
        EXPECT_TRUE(anew.screen.cmdClearPanel());
        EXPECT_FALSE(sign.card.state().content) << "the card still shows the programs";
    }
}
