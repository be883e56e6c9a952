// The commands that read and change the card's configuration.

#include "card/Controller.h"
#include "link/wire/Protocol.h"
#include "screen/codec/ConfigXml.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/ParamBlocks.h"
#include "screen/codec/SmartStep.h"
#include "screen/codec/WifiText.h"

namespace card {

namespace {

constexpr int PieceHeadSize = 4;
constexpr quint32 RecvCardVersion = 0x01020304;

Status verdict(bool understood)
{
    return understood ? Done : BadData;
}

} // namespace

std::optional<Status> Controller::collectPiece(const QByteArray& payload)
{
    const auto count = int(numberAt(payload, 0, 1));
    const auto number = int(numberAt(payload, 1, 1));
    if (number == 1)
        m_document = {{}, count, 0};
    if (payload.size() <= PieceHeadSize || count != m_document.pieceCount || number != m_document.received + 1
        || number > count)
        return BadParameter;

    m_document.text += payload.mid(PieceHeadSize);
    if (++m_document.received < count)
        return Done;
    return std::nullopt;
}

Reply Controller::updateParam(const Command& command)
{
    if (m_state.model.isRkxx()) {
        const std::optional<Status> answer = collectPiece(command.payload);
        return answer ? *answer : applyConfigXml(m_document.text);
    }
    if (!m_state.lockPassword.isEmpty())
        return ParametersLocked;
    return verdict(readParamPayload(m_state.config, m_state.model, command.payload, command.sub1));
}

Status Controller::applyConfigXml(const QByteArray& text)
{
    CardConfig config = m_state.config;
    const std::optional<ConfigXmlContent> content = parseConfigXml(config, m_state.model, text);
    if (!content)
        return BadData;
    if (!m_state.lockPassword.isEmpty() && content->groups != TimeGroup)
        return ParametersLocked;

    m_state.config = config;
    if (content->time)
        m_state.clock = QDateTime(content->time->date(), content->time->time(), Qt::UTC);
    return Done;
}

Reply Controller::readParam(const Command& command)
{
    if (!m_state.model.isRkxx())
        return writeParamBlock(m_state.config, m_state.model);
    const QByteArray text = buildConfigXml(m_state.config, command.sub1, Sender::Card).text;
    return text.isEmpty() ? Reply(BadParameter) : text;
}

Reply Controller::readParamEx(const Command&)
{
    return writeExtParamBlock(m_state.config);
}

Reply Controller::resetParam(const Command&)
{
    m_state.config = CardState(m_state.model).config;
    return Done;
}

Reply Controller::setSleep(const Command& command)
{
    return verdict(readSleepBlock(m_state.config, command.payload));
}

Reply Controller::syncTime(const Command& command)
{
    if (!m_state.model.hasClock())
        return Unsupported;
    const quint64 seconds = numberAt(command.payload, 0, 8);
    if (seconds > std::numeric_limits<quint32>::max())
        return BadParameter;
    m_state.clock = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    return Done;
}

Reply Controller::setNetParam(const Command& command)
{
    return verdict(readNetBlock(m_state.config, command.payload));
}

Reply Controller::setWifi(const Command& command)
{
    return verdict(parseWifiText(m_state.config.wifi, command.payload));
}

Reply Controller::readWifi(const Command&)
{
    return buildWifiReply(m_state.config);
}

Reply Controller::smartStep(const Command& command)
{
    const auto values = parseSmartStep(smartStepFormOf(m_state.model), command.sub1, command.payload);
    if (!values)
        return BadParameter;
    m_state.smartSteps += {command.sub1, *values};
    return Done;
}

Reply Controller::switchHwSetup(const Command& command)
{
    m_state.inHwSetup = command.code == CMD_ENTER_HW_SETUP;
    return Done;
}

Reply Controller::setUpRecvCards(const Command&)
{
    ++m_state.recvCardSetups;
    return Done;
}

Reply Controller::detectRecvCards(const Command& command)
{
    // Unless a test has said otherwise, the chain is as long as the layout wants it.
    RecvCardLayout& layout = m_state.config.recvCards;
    if (layout.versions.isEmpty())
        layout.versions = QVector<quint32>(layout.positions.size(), RecvCardVersion).toList();
    if (command.sub1 == 0)
        return Done;
    return wrapFpgaParam(buildFpgaObject(m_state.config, FpgaLayout, Sender::Card), Sender::Card);
}

Reply Controller::setFpgaParam(const Command& command)
{
    const std::optional<Status> answer = collectPiece(command.payload);
    return answer ? *answer : verdict(parseFpgaJson(m_state.config, m_document.text, Sender::Program));
}

Reply Controller::readFpgaParam(const Command& command)
{
    return wrapFpgaParam(buildFpgaObject(m_state.config, command.sub1, Sender::Card), Sender::Card);
}

} // namespace card
