#include "link/ops/Sign.h"
#include "support/Files.h"

#include <gmock/gmock.h>

namespace {

const QByteArray Code = QByteArray("firmware").repeated(400);

QByteArray packFor(const CardType& card, quint32 validUntil = UINT_MAX,
                   const QByteArray& key = defaultFirmwareKey())
{
    return FirmwareFile::pack({card.getCardTypeByte(), card.getRomTypeByte(), {2, 0, 7}, validUntil}, Code,
                              card.isRkxx(), "sesame", key);
}

bool update(Sign& sign, const QByteArray& file, const QString& password = "sesame")
{
    const QString path = sign.disk.filePath("update.qzbin");
    writeFile(path, file);
    return sign.screen.updateFirmware(sign.user, path, password);
}

} // namespace

using FirmwareOfEveryKind = testing::TestWithParam<quint16>;
INSTANTIATE_TEST_SUITE_P(Cards, FirmwareOfEveryKind,
                         testing::Values(TestCards::Clockless, TestCards::Older, TestCards::Rjv,
                                         TestCards::Rz, TestCards::Rny),
                         cardName);

TEST_P(FirmwareOfEveryKind, RightPasswordUpdatesTheCard)
{
    const IoType type = GetParam() == TestCards::Clockless ? IoTypeSerial
                        : GetParam() == TestCards::Rz      ? IoTypeTcp
                                                           : IoTypeUdp;
    Sign sign(GetParam(), type);
    ASSERT_TRUE(update(sign, packFor(sign.screen.getCardType()))) << sign.user.lastText();
    EXPECT_EQ(sign.user.texts.mid(sign.user.texts.size() - 3),
              (QStringList{"Processing: 100%...", "Waiting",
                           sign.screen.isRkxx() ? "Finishing..." : "Update Finish"}));
    EXPECT_TRUE(sign.card.state().firmware == Code);
    EXPECT_EQ(sign.screen.getIoType(), type);

    ASSERT_TRUE(sign.screen.cmdReadVersion());
    EXPECT_EQ(sign.screen.getCardType().getVersionText(), "2.0.7");
}

TEST(Firmware, FileThatDoesNotFitSendsNothing)
{
    Sign sign(TestCards::Rny);
    const CardType card = sign.screen.getCardType();
    const QByteArray sound = packFor(card);
    const std::pair<QByteArray, const char*> cases[] = {
        {sound, "guess"},
        {packFor(card, UINT_MAX, QByteArray(16, 'k')), "sesame"},
        {packFor(card, quint32(QDateTime::currentSecsSinceEpoch() - 10)), "sesame"},
        {packFor(CardType(TestCards::Rd)), "sesame"},
        {packFor(CardType(quint16(TestCards::Rny + 1))), "sesame"},
        {sound.left(sound.size() - 16), "sesame"},
        {sound.left(128), "sesame"},
        {sound.left(64), "sesame"},
        {{}, "sesame"},
    };
    for (const auto& [file, password] : cases) {
        sign.user = {};
        EXPECT_FALSE(update(sign, file, password));
        EXPECT_TRUE(sign.user.lastText().startsWith("The upgrade file does not match")) << file.size();
    }
    EXPECT_TRUE(sign.card.commands().isEmpty());
}

TEST(Firmware, EveryFailureIsShownAndLeavesTheCardAsItWas)
{
    const struct
    {
        quint16 model;
        quint8 refused;
    } cases[] = {{TestCards::Older, CMD_FW_UPDATE_START},
                 {TestCards::Older, CMD_WRITE_FLASH},
                 {TestCards::Rz, CMD_WRITE_FIRMWARE},
                 {TestCards::Older, CMD_FW_UPDATE_DATA},
                 {TestCards::Rny, CMD_FW_UPDATE_DATA}};
    for (const auto& test : cases) {
        SCOPED_TRACE(int(test.refused));
        Sign sign(test.model);
        sign.card.fail(test.refused, Fault::refuse(19));
        EXPECT_FALSE(update(sign, packFor(sign.screen.getCardType())));
        EXPECT_EQ(sign.user.lastText(), "Network busy");
        EXPECT_TRUE(sign.card.state().firmware.isEmpty());
        EXPECT_TRUE(test.refused == CMD_FW_UPDATE_DATA || sign.card.state().transfer == card::Transfer::None);
    }

    Sign sign(TestCards::Rny, IoTypeSerial);
    sign.screen.setCardAddress("127.0.0.1", 1);
    EXPECT_FALSE(update(sign, packFor(sign.screen.getCardType())));
    EXPECT_EQ(sign.user.lastText(), "Socket is invalid");
    EXPECT_EQ(sign.screen.getErrorText(), "Socket is invalid");
    EXPECT_THAT(sign.card.codes(), testing::ElementsAre(CMD_FW_UPDATE_START)) << "no finish command";
    EXPECT_EQ(sign.screen.getIoType(), IoTypeSerial);
}
