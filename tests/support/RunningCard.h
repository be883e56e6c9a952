#pragma once

#include "card/SimulatedCard.h"
#include "link/wire/Protocol.h"

#include <QVector>

#include <memory>

class LedScreen;

/// A row of the model table for each way in which cards differ on the wire.
namespace TestCards {
/// Is asked for its version before every command; the card of a new screen.
constexpr quint16 Older = 0x6400;
constexpr quint16 Clockless = 0x6200;
constexpr quint16 Wifi = 0x6500;
constexpr quint16 Gprs = 0x6600;
/// Takes 1024 bytes in a datagram.
constexpr quint16 Kind5 = 0x8001;
/// Takes its data in plain frames.
constexpr quint16 Rjv = 0xA000;
constexpr quint16 Rz = 0xA100;
constexpr quint16 Rny = 0x9500;
constexpr quint16 Rd = 0x9600;
constexpr quint16 Rk = 0x9700;
} // namespace TestCards

/// A simulated card for one test, on loopback and a pseudo-terminal, that records what it is sent:
///
///     RunningCard card(TestCards::Rz);
///     card.attach(screen);
///     card.fail(CMD_UPDATE_PARAM, card::Fault::refuse(card::ParametersLocked));
///     ...
///     EXPECT_EQ(card.state().config.panel.width, 128);
class RunningCard : public card::SimulatedCard
{
public:
    static constexpr int Always = -1;

    explicit RunningCard(quint16 model = TestCards::Older, quint32 address = LoopbackIp,
                         const QString& stateFolder = {});

    /// Makes the card that of \a screen, as after a search: the screen gets the card's address and model and
    /// has had a reply, and the card has the screen's panel. The commands that this takes are not recorded.
    void attach(LedScreen& screen);

    /// Only sets the screen's connection.
    void point(LedScreen& screen, IoType type = IoTypeUdp) const;

    /// Lets the next \a times commands with that code meet \a fault, once \a after of them have passed.
    void fail(quint8 code, const card::Fault& fault, int times = Always, int after = 0);
    /// Replaces all faults; without a rule the card is sound again.
    void setFaultRule(FaultRule rule = {});

    QVector<card::Command> commands() const;
    QVector<card::Command> commands(quint8 code) const;
    /// The codes of the commands, without the version reads.
    QVector<int> codes() const;
    void clearCommands();

private:
    struct Script;
    std::shared_ptr<Script> m_script;
};
