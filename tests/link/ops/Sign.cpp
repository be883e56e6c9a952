#include "link/ops/Sign.h"

#include <gmock/gmock.h>

Sign::Sign(quint16 model, IoType type)
    : CompiledScreen(CardType(model).getCardClass())
    , card(model)
    , window(addWindow(addProgram(), {0, 0, 96, 32}))
    , page(addPage(window, 2))
{
    // Nothing waits this out unless it is at fault, however busy the machine is.
    screen.setTimeout(20000);
    card.attach(screen);
    card.point(screen, type);
    param.toDisk = false;
    param.softwareVersion = 240;
    param.receiver = &user;
}

bool Sign::send(RecordingReceiver newUser)
{
    user = std::move(newUser);
    card.clearCommands();
    return write();
}

bool Sign::cardShowsPage() const
{
    const auto content = card.state().content.value_or(cardreader::Content());
    const QVector<cardreader::Frame> frames =
        content.programs.value(0).windows.value(0).pages.value(0).frames;
    const auto isSame = [this](const cardreader::Frame& shown, const QImage& rendered) {
        return shown.image == atCardDepth(rendered);
    };
    return !frames.isEmpty()
           && std::equal(frames.begin(), frames.end(), page.getFrames().begin(), page.getFrames().end(),
                         isSame);
}

QVector<int> Sign::finishes(quint8 code) const
{
    QVector<int> verdicts;
    for (const card::Command& command : card.commands(code))
        verdicts += command.sub1;
    return verdicts;
}

std::string cardName(const testing::TestParamInfo<quint16>& info)
{
    return CardType(info.param).getName().remove('-').toStdString();
}

RecordingReceiver userWho(int saysYesTimes, int cancelsAt, const QString& password)
{
    RecordingReceiver user;
    user.yesCount = saysYesTimes;
    user.cancelAt = cancelsAt;
    user.password = password;
    return user;
}

void expectSent(const Sign& sign)
{
    EXPECT_EQ(sign.user.lastText(), "Send finished") << sign.card.state().contentError;
    EXPECT_TRUE(sign.user.lastMessageOk);
    EXPECT_EQ(sign.user.buttons, (Buttons{false, true, true}));
    EXPECT_TRUE(sign.cardShowsPage());
}

void expectGivenUp(const Sign& sign, const QString& text)
{
    EXPECT_EQ(sign.user.lastText(), text);
    EXPECT_FALSE(sign.user.lastMessageOk);
    EXPECT_THAT(sign.finishes(), testing::ElementsAre(0));
    EXPECT_EQ(sign.card.state().transfer, card::Transfer::None);
    EXPECT_FALSE(sign.card.state().content);
}
