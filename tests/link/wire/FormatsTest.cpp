#include "card/CardFrame.h"
#include "link/wire/Arrivals.h"
#include "link/wire/CmdVar.h"
#include "link/wire/Des.h"
#include "link/wire/IoEntity.h"
#include "link/wire/LedCmd.h"
#include "link/wire/ReplyCheck.h"
#include "link/wire/XData.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray withBitsReversed(QByteArray bytes)
{
    for (char& byte : bytes) {
        int reversed = 0;
        for (int bit = 0; bit < 8; ++bit)
            reversed = reversed << 1 | (byte >> bit & 1);
        byte = char(reversed);
    }
    return bytes;
}

QByteArray standardDes(const QByteArray& data, const QByteArray& key, DesDirection direction)
{
    return withBitsReversed(desEcbCrypt(withBitsReversed(data), withBitsReversed(key), direction));
}

} // namespace

TEST(LedCmd, PlainFrameHasTheDocumentedLayout)
{
    const LedCmd frame = LedCmd::build({CMD_UPDATE_PARAM, "ab", 1, 2, false}, 0x0304, 7);
    EXPECT_EQ(frame.getData(), hex("0e00 80 20 01 02 0403 6162 79 07 fb01"));
    EXPECT_EQ(frame.getPayload(), "ab");
    EXPECT_EQ(LedCmd("short").getPayload(), QByteArray());
}

TEST(LedCmd, CardReadsScrambledFramesOfAnyLength)
{
    for (const int size : {0, 1, 2, 255, 1028}) {
        const QByteArray payload(size, 'x');
        LedCmd frame = LedCmd::build({CMD_WRITE_FLASH, payload}, 9, 200);
        EXPECT_EQ(frame.getHead().key & 0xF8, 8);

        const auto command = card::parseCommand(frame.getData(), card::Channel::Udp);
        ASSERT_TRUE(command && command->hasRightSum && command->scrambled) << size;
        EXPECT_EQ(command->payload, payload);
        frame.unscramble();
        EXPECT_TRUE(frame.hasRightSum());
    }
}

TEST(ReplyCheck, NamesTheFirstFault)
{
    const struct
    {
        const char* reply;
        int expectedPayload;
        ErrorCode error;
    } cases[] = {
        {"0c00 0a 00 00 00 0100 03 07 2100", 0, ERROR_NONE},
        {"0c00 fa 00 00 00 0200 00 05 0d01", AnyLength, ERROR_NONE}, // the other tag, panel id and packet id
        {"0c00 0a 00 00 00 0100 03 07 21", AnyLength, ERROR_CMD_FMT_BAD_LEN},
        {"0c00 0a 00 00 00 0100 03 07 2100", 112, ERROR_CMD_FMT_BAD_LEN},
        {"0c00 0b 00 00 00 0300 03 08 2100", 0, ERROR_CMD_FMT_BAD_PANELID},
        {"0c00 0b 00 00 00 0100 03 08 2100", 0, ERROR_CMD_FMT_BAD_HDR},
        {"0c00 0a 00 00 00 0100 03 08 2100", 0, ERROR_CMD_FMT_BAD_TAIL},
        {"0c00 0a 01 00 00 0100 03 07 2100", 0, ERROR_CMD_FMT_BAD_SUM},
        {"0c00 0a 01 00 00 0100 03 07 2200", 0, ERROR_CMD_FMT_BAD_CODE},
        {"0c00 0a 00 0c 00 0100 03 07 2d00", 0, ERROR_CMD_EXE_LOW_POWER},
        {"0c00 0a 00 0a 00 0100 03 07 2b00", 0, ERROR_CMD_EXE_UNKNOWN},
        {"0c00 0a 00 17 00 0100 03 07 3800", 0, ERROR_CMD_EXE_UNKNOWN},
    };
    for (const auto& test : cases)
        EXPECT_EQ((ReplyCheck{test.expectedPayload, 7, 1, 2}.run(LedCmd(hex(test.reply)))), test.error)
            << test.reply;

    EXPECT_EQ(errorCodeText(ERROR_CMD_EXE_LOW_POWER), "Low power, Please restart the Panel");
    EXPECT_EQ(errorCodeText(0x410A), QString());
}

TEST(ReplyCheck, WaitsOnPastLateAndSpoiltRepliesButNotPastStrangeOnes)
{
    const char* answer = "0c00 0a 00 00 00 0100 03 07 2100";
    const char* late = "0c00 0a 00 00 00 0100 04 06 2100";
    const char* spoilt = "0c00 0a 00 00 00 0100 03 07 2000";
    const char* strange = "0c00 0a 00 00 00 0100 01 09 2100";
    // Its length claims a byte more than came, so its sum cannot be checked yet.
    const char* spoiltLength = "0d00 0a 00 00 00 0100 03 07 2100";
    const struct
    {
        QByteArray received;
        bool timeIsUp;
        bool endsTheWait;
        QByteArray kept;
    } cases[] = {
        {hex(answer), false, true, hex(answer)},
        // The answer to a repetition, or the start of some frame, in the same read.
        {hex(answer) + hex(answer), false, true, hex(answer)},
        {hex(answer) + hex(late).left(5), false, true, hex(answer)},
        {hex(late) + hex(answer), false, true, hex(answer)},
        {hex(spoilt) + hex(late), false, false, {}},
        {hex(strange), false, true, hex(strange)},
        {hex(spoiltLength), false, false, hex(spoiltLength)},
        {hex(spoiltLength), true, false, {}},
        {hex(answer).left(7), false, false, hex(answer).left(7)},
        {hex(answer).left(7), true, false, {}},
        {hex(late) + hex("0300 0a00 0000 0100"), false, false, {}},
    };
    PacketIds earlier;
    earlier.set(6);
    const ReplyCheck check{0, 7, 1, 2, earlier};
    for (const auto& test : cases) {
        QByteArray received = test.received;
        EXPECT_EQ(check.sift(received, test.timeIsUp), test.endsTheWait) << test.received.toHex().constData();
        EXPECT_EQ(received, test.kept) << test.received.toHex().constData();
    }
    EXPECT_EQ(check.run(LedCmd(hex(strange))), ERROR_CMD_FMT_BAD_TAIL);
}

// Hosts beside the card answer a broadcast too. Each sender's bytes come in small pieces.
TEST(Arrivals, DropsWhatAnotherHostSentThatAnswersNoRequestButKeepsEveryAnswer)
{
    constexpr quint32 Card = 7;
    constexpr quint32 Stranger = 8;
    const QByteArray answer = hex("0c00 0a 00 00 00 0100 03 07 2100");
    const QByteArray noRequests = hex("0c00 0a 00 00 00 0100 01 09 2100");
    const QByteArray spoilt = hex("0c00 0a 00 00 00 0100 03 07 2000");
    QByteArray mostOfABuffer = noRequests.leftJustified(IoEntity::BufferSize - 8, '\0');
    mostOfABuffer.replace(0, 2, card::numberBytes(IoEntity::BufferSize, 2));
    const struct
    {
        const char* name;
        std::vector<std::pair<quint32, QByteArray>> sent;
        QByteArray kept;
        IoEntity::Sender sender;
        ErrorCode error;
    } cases[] = {
        {"a sound frame of no request first",
         {{Stranger, noRequests}, {Card, answer}},
         answer,
         Card,
         ERROR_NONE},
        {"a sound frame of no request last",
         {{Card, answer}, {Stranger, noRequests}},
         answer,
         Card,
         ERROR_NONE},
        {"nearly all the room", {{Stranger, mostOfABuffer}, {Card, answer}}, answer, Card, ERROR_NONE},
        {"a lone frame of no request", {{Card, noRequests}}, noRequests, Card, ERROR_CMD_FMT_BAD_TAIL},
        {"none answers", {{Stranger, spoilt}, {Card, noRequests}}, noRequests, Card, ERROR_CMD_FMT_BAD_TAIL},
        {"two answers", {{Card, answer}, {Stranger, answer}}, answer + answer, {}, ERROR_CMD_FMT_BAD_SUM},
    };
    const ReplyCheck check{AnyLength, 7, 1, 2};
    const auto receive = [&check](const auto& sent, bool broadcast) {
        Arrivals arrivals(AnyLength, check.sieve(broadcast), broadcast);
        bool isOver = false;
        for (const auto& [sender, bytes] : sent) {
            for (int start = 0; start < bytes.size() && !isOver; start += 5)
                isOver = arrivals.add(sender, bytes.mid(start, 5));
        }
        return std::pair(isOver, arrivals.finish());
    };
    for (const auto& test : cases) {
        const auto [isOver, kept] = receive(test.sent, true);
        EXPECT_FALSE(isOver) << test.name;
        EXPECT_EQ(kept.bytes, test.kept) << test.name;
        EXPECT_EQ(kept.sender, test.sender) << test.name;
        EXPECT_EQ(check.run(LedCmd(kept.bytes)), test.error) << test.name;
    }

    // Without a broadcast the card's answer ends the wait, and what another host had begun to send goes.
    const auto [isOver, kept] = receive(cases[2].sent, false);
    EXPECT_TRUE(isOver);
    EXPECT_EQ(kept.bytes, answer);
}

// A host whose bytes fill its share of the room leaves none for an answer. When it was asked alone, nothing
// more is worth waiting for; in a broadcast, the others may still answer.
TEST(Arrivals, AFullShareEndsTheWaitOnlyForTheHostAskedAlone)
{
    constexpr quint32 Card = 7;
    constexpr quint32 Stranger = 8;
    const QByteArray answer = hex("0c00 0a 00 00 00 0100 03 07 2100");
    const QByteArray noRequests = hex("0c00 0a 00 00 00 0100 01 09 2100");
    QByteArray full;
    while (full.size() < IoEntity::BufferSize)
        full += noRequests;
    full.truncate(IoEntity::BufferSize);
    const ReplyCheck check{AnyLength, 7, 1, 2};

    for (const bool sifted : {true, false}) {
        SCOPED_TRACE(sifted ? "sifted" : "without a sieve");
        Arrivals arrivals(AnyLength, sifted ? check.sieve(false) : IoEntity::Sieve{}, false);
        int start = 0;
        for (bool isOver = false; !isOver; start += 500) {
            ASSERT_LT(start, full.size());
            isOver = arrivals.add(Card, full.mid(start, 500));
        }
        EXPECT_GE(start, full.size()) << "the wait ended before the room was full";
        const QByteArray kept = arrivals.finish().bytes;
        EXPECT_EQ(kept, full);
        EXPECT_EQ(check.run(LedCmd(kept)), ERROR_CMD_FMT_BAD_TAIL);
    }

    Arrivals broadcast(AnyLength, check.sieve(true), true);
    EXPECT_FALSE(broadcast.add(Stranger, full));
    EXPECT_FALSE(broadcast.add(Card, answer));
    const Arrivals::Kept kept = broadcast.finish();
    EXPECT_EQ(kept.bytes, answer);
    EXPECT_EQ(kept.sender, Card);
}

TEST(CmdVar, ReadsWhatItWroteAndNothingBeyondTheData)
{
    CmdVar values;
    values.setText(2000, "ab");
    values.setInt(5, 258);
    const QByteArray buffer = values.createBuffer();
    EXPECT_EQ(buffer, hex("0500 0201 d007 0200 6162"));

    CmdVar read;
    EXPECT_TRUE(read.build("xyz" + buffer, 3));
    EXPECT_EQ(read.intValue(5), 258);
    EXPECT_EQ(read.textValue(2000), QString("ab"));

    for (const int length : {3, 6, 9}) {
        EXPECT_FALSE(read.build(buffer.left(length))) << length;
        EXPECT_FALSE(read.textValue(2000));
    }
    EXPECT_FALSE(read.build(buffer, 4, 7));
    EXPECT_FALSE(read.build(buffer, -1, 4));
}

TEST(XData, KeepsKnownKeysUpToTheFirstShortRecord)
{
    XData values{{3, 9}};
    parseXData(hex("0100 0700  0110 0100 7a00  8913 0300 61626300  8813 0900 6162"), values);
    EXPECT_EQ(values, (XData{{1, 7}, {3, 9}, {5001, "abc"}}));

    parseXData(hex("0200 0100 0300"), values);
    EXPECT_EQ(values.value(2), 1);
    EXPECT_EQ(values.value(3), 9);

    EXPECT_EQ(buildXDataRecord(10, "300"), hex("0a00 2c01"));
    EXPECT_EQ(buildXDataRecord(4096, "300"), hex("0010 0000"));
    EXPECT_EQ(buildXDataRecord(5001, QString("ab") + QChar::Null + "cd"), hex("8913 0500 6162006364 00"));
}

TEST(Des, MatchesThePublishedVectorsWithTheBitsReversed)
{
    const struct
    {
        const char *key, *plain, *cipher;
    } vectors[] = {
        // FIPS 81, appendix B
        {"0123456789abcdef", "4e6f77206973207468652074696d6520666f7220616c6c20",
         "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53"},
        // NIST's example of two-key triple DES in ECB mode
        {"0123456789abcdef23456789abcdef01", "6bc1bee22e409f96e93d7e117393172a",
         "06ede3d82884090aff322c19f0518486"},
    };
    for (const auto& vector : vectors) {
        EXPECT_EQ(standardDes(hex(vector.plain), hex(vector.key), DesDirection::Encrypt), hex(vector.cipher));
        EXPECT_EQ(standardDes(hex(vector.cipher), hex(vector.key), DesDirection::Decrypt), hex(vector.plain));
    }

    // Rivest's test, which any single wrong entry of a table fails.
    QByteArray block = hex("9474b8e8c73bca7d");
    for (int i = 0; i < 16; ++i)
        block = standardDes(block, block, i % 2 ? DesDirection::Decrypt : DesDirection::Encrypt);
    EXPECT_EQ(block, hex("1b1a2ddb4c642438"));

    EXPECT_EQ(desEcbCrypt(QByteArray(1001, 'x'), "key", DesDirection::Decrypt).size(), 1008);
}
