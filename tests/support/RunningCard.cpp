#include "support/RunningCard.h"

#include "screen/LedScreen.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <mutex>

using card::Command;
using card::Fault;

/// Shared with the card's thread, which outlives the members of RunningCard.
struct RunningCard::Script
{
    std::mutex mutex;
    QVector<Command> commands;
    QVector<FaultRule> rules;
};

RunningCard::RunningCard(quint16 model, quint32 address, const QString& stateFolder)
    : SimulatedCard({CardType(model), address,
                     Sandbox::hasPrivateNetwork() ? ConnectParam::DefaultPort : quint16(0), true,
                     stateFolder})
    , m_script(std::make_shared<Script>())
{
    EXPECT_TRUE(errorText().isEmpty()) << qPrintable(errorText());
    SimulatedCard::setFaultRule([script = m_script](const Command& command) {
        const std::lock_guard lock(script->mutex);
        script->commands += command;
        for (const FaultRule& rule : qAsConst(script->rules)) {
            if (Fault fault = rule(command); fault.kind != Fault::None)
                return fault;
        }
        return Fault();
    });
}

void RunningCard::attach(LedScreen& screen)
{
    point(screen);
    EXPECT_TRUE(screen.cmdReadVersion());
    edit([&screen](card::CardState& state) { state.config.panel = screen.getConfig().panel; });
    clearCommands();
}

void RunningCard::point(LedScreen& screen, IoType type) const
{
    screen.setIoType(type);
    screen.setCardAddress(addressText(), port());
    if (type == IoTypeSerial)
        screen.setCommPort(serialPortName(), state().config.panel.defBaud);
}

void RunningCard::fail(quint8 code, const Fault& fault, int times, int after)
{
    const std::lock_guard lock(m_script->mutex);
    m_script->rules += [=, seen = 0](const Command& command) mutable {
        if (command.code != code || ++seen <= after)
            return Fault();
        return times == Always || seen <= after + times ? fault : Fault();
    };
}

void RunningCard::setFaultRule(FaultRule rule)
{
    const std::lock_guard lock(m_script->mutex);
    m_script->rules.clear();
    if (rule)
        m_script->rules += std::move(rule);
}

QVector<Command> RunningCard::commands() const
{
    const std::lock_guard lock(m_script->mutex);
    return m_script->commands;
}

QVector<Command> RunningCard::commands(quint8 code) const
{
    QVector<Command> found;
    for (const Command& command : commands()) {
        if (command.code == code)
            found += command;
    }
    return found;
}

QVector<int> RunningCard::codes() const
{
    QVector<int> found;
    for (const Command& command : commands()) {
        if (command.code != CMD_READ_VERSION && command.code != CMD_XREAD)
            found += command.code;
    }
    return found;
}

void RunningCard::clearCommands()
{
    const std::lock_guard lock(m_script->mutex);
    m_script->commands.clear();
}
