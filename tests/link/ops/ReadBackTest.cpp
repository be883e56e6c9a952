#include "link/ops/Sign.h"
#include "support/Files.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

QByteArray itemTable(const QVector<int>& types, int length)
{
    QByteArray records(8, '\0');
    for (const int type : types)
        records += card::numberBytes(type, 4) + card::numberBytes(length, 4) + QByteArray(8, '\0');
    return card::numberBytes(0x5A007865, 4) + card::numberBytes(types.size(), 2)
           + card::numberBytes(~card::sumOf(records), 2) + records;
}

struct ReadBack : testing::Test, Sign
{
    ReadBack()
        : Sign(TestCards::Older)
    {
        hold(itemTable({3, 1, 2}, item.size()));
    }

    void hold(const QByteArray& table)
    {
        card.edit([&](card::CardState& state) {
            state.content.emplace();
            state.content->itemTable = table;
            state.content->items = {"other", item, "other"};
        });
    }

    void expectFailure(const QString& text)
    {
        writeFile(path, "earlier");
        EXPECT_FALSE(screen.readBackProject(&user, path));
        EXPECT_EQ(user.lastText(), text);
        EXPECT_EQ(readFile(path), "earlier");
        EXPECT_FALSE(screen.getConnectParam().isOpen());
    }

    const QByteArray item = QByteArray("0123456789").repeated(250);
    const QString path = disk.filePath("back.vexaprj");
};

} // namespace

TEST_F(ReadBack, FetchesTheProjectItemInPieces)
{
    card.fail(CMD_READ_BACK, Fault::refuse(19), 2, 2);
    user.yesCount = 1;
    ASSERT_TRUE(screen.readBackProject(&user, path));
    EXPECT_EQ(readFile(path), item);
    EXPECT_THAT(user.positions, ElementsAre(0, 20, 40, 61, 81, 100, 100));
    EXPECT_EQ(user.questions.size(), 1);
    EXPECT_TRUE(card.commands(CMD_READ_VERSION).isEmpty());
}

TEST_F(ReadBack, BadTableShowsWhy)
{
    const QByteArray sound = itemTable({3, 1}, item.size());
    const std::pair<QByteArray, const char*> cases[] = {
        {sound.left(31), "Communication error"},
        {QByteArray(sound).replace(0, 1, "x"), "Bad data"},
        {QByteArray(sound).replace(9, 1, "x"), "Checksum error"},
        {itemTable({3, 2}, 5), "No data to read back"},
        {itemTable({3, 1}, -1), "Bad data"},
        {itemTable({3, 1}, 100), "Communication error"},  // the card sends more than it announced
        {itemTable({3, 1}, 3000), "Communication error"}, // and less, so that its replies end up empty
    };
    for (const auto& [table, text] : cases) {
        hold(table);
        expectFailure(text);
    }
}

TEST_F(ReadBack, LostPieceOrCancelShowsWhy)
{
    const auto expectLengthLine = [](const LogCapture& log, bool expected) {
        EXPECT_EQ(log.contains("ERROR: read back project length error"), expected);
    };
    {
        const LogCapture log;
        card.fail(CMD_READ_BACK, Fault::refuse(19), 2, 1);
        expectFailure("Combmand failed #101.");
        expectLengthLine(log, true);
    }
    {
        const LogCapture log;
        user.yesCount = INT_MAX;
        card.fail(CMD_READ_BACK, Fault::refuse(19), 3, 1);
        expectFailure("Network busy");
        expectLengthLine(log, true);
    }
    const LogCapture log;
    user.cancelAt = 40;
    expectFailure("User cancel");
    expectLengthLine(log, false);
}

TEST_F(ReadBack, FileThatCannotBeWrittenIsAFailure)
{
    EXPECT_FALSE(screen.readBackProject(&user, disk.filePath("missing/back.vexaprj")));
    EXPECT_EQ(user.lastText(), "Open file error");

    const FullDisk full(1000);
    expectFailure("Write file error");
}
