#include "card/Controller.h"

#include "link/wire/Protocol.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace card {

namespace {

constexpr int FirstTextKey = 4097;

enum Rule {
    /// Alters what the state folder shows of the settings.
    Sets = 1 << 0,
    /// Is refused while the card is locked.
    Guarded = 1 << 1,
    /// Only asks, and changes nothing, so that it may be carried out as often as it comes.
    Reads = 1 << 2,
    NeedsBinaryBlocks = 1 << 3,
    NeedsFolderTree = 1 << 4,
    NeedsWifi = 1 << 5,
    NeedsXData = 1 << 6,
};

constexpr int AnyPayload = -1;

bool supports(const CardState& state, int rules)
{
    return !((rules & NeedsBinaryBlocks && state.model.isRkxx())
             || (rules & NeedsFolderTree && !state.model.isRkxx())
             || (rules & NeedsWifi && !state.model.hasWifi()) || (rules & NeedsXData && !state.hasXData));
}

/// So many of the requests that it took last it knows again. Between two questions the program's packet ids
/// run on one by one, so that no two of them are the same.
constexpr int KeptRequests = 124;

bool isCopy(const Command& a, const Command& b)
{
    return std::tie(a.code, a.pid, a.sub1, a.sub2, a.payload)
           == std::tie(b.code, b.pid, b.sub1, b.sub2, b.payload);
}

} // namespace

struct Controller::Entry
{
    CommandCode code;
    Reply (Controller::*handler)(const Command&);
    int payloadLength;
    int rules;
};

const Controller::Entry* Controller::findEntry(quint8 code)
{
    // clang-format off
    static constexpr Entry Entries[] = {
        {CMD_17,                   &Controller::acknowledge,     0,          0},
        {CMD_READ_VERSION,         &Controller::readVersion,     0,          Reads},
        {CMD_WRITE_FLASH,          &Controller::writeFlash,      AnyPayload, NeedsBinaryBlocks},
        {CMD_START_FLASH,          &Controller::startFlash,      AnyPayload, 0},
        {CMD_FINISH_FLASH,         &Controller::finishFlash,     AnyPayload, 0},
        {CMD_WRITE_FIRMWARE,       &Controller::writeFirmware,   AnyPayload, NeedsBinaryBlocks},
        {CMD_UPDATE_PARAM,         &Controller::updateParam,     AnyPayload, Sets},
        {CMD_READ_PARAM,           &Controller::readParam,       0,          Reads},
        {CMD_34,                   &Controller::acknowledge,     0,          0},
        {CMD_RESET_PARAM,          &Controller::resetParam,      0,          Sets | Guarded},
        {CMD_SET_SLEEP,            &Controller::setSleep,        AnyPayload, Sets | Guarded | NeedsBinaryBlocks},
        {CMD_SYNC_TIME,            &Controller::syncTime,        8,          Sets | NeedsBinaryBlocks},
        {CMD_CLEAR_PANEL,          &Controller::clearPanel,      0,          Guarded},
        {CMD_SET_NET_PARAM,        &Controller::setNetParam,     AnyPayload, Sets | Guarded},
        {CMD_READ_PARAM_EX,        &Controller::readParamEx,     0,          Reads | NeedsBinaryBlocks},
        {CMD_SET_WIFI,             &Controller::setWifi,         AnyPayload, Sets | Guarded | NeedsWifi},
        {CMD_READ_WIFI,            &Controller::readWifi,        0,          Reads | NeedsWifi},
        {CMD_SMART_SET_PARAM,      &Controller::smartStep,       AnyPayload, Guarded},
        {CMD_UPDATE_RESOURCE_LIST, &Controller::listResources,   AnyPayload, NeedsFolderTree},
        {CMD_READ_RESOURCE_LIST,   &Controller::listResources,   0,          Reads | NeedsFolderTree},
        {CMD_INNER_TEST,           &Controller::innerTest,       AnyPayload, 0},
        {CMD_START_SMART,          &Controller::startModule,     4,          Guarded},
        {CMD_WRITE_SMART,          &Controller::writeModule,     AnyPayload, 0},
        {CMD_FINISH_SMART,         &Controller::finishModule,    8,          Sets},
        {CMD_ENTER_HW_SETUP,       &Controller::switchHwSetup,   0,          0},
        {CMD_EXIT_HW_SETUP,        &Controller::switchHwSetup,   0,          0},
        {CMD_SETUP_RECV_CARD,      &Controller::setUpRecvCards,  0,          Guarded},
        {CMD_SET_FPGA_PARAM,       &Controller::setFpgaParam,    AnyPayload, Sets | Guarded},
        {CMD_READ_FPGA_PARAM,      &Controller::readFpgaParam,   0,          Reads},
        {CMD_DETECT_RECV_CARD,     &Controller::detectRecvCards, 0,          0},
        {CMD_READ_BACK,            &Controller::readBack,        16,         Reads},
        {CMD_XREAD,                &Controller::readXData,       AnyPayload, Reads | NeedsXData},
        {CMD_XWRITE,               &Controller::writeXData,      AnyPayload, Sets | NeedsXData},
        {CMD_READ_VERSION_EX,      &Controller::readVersion,     0,          Reads},
        {CMD_FW_UPDATE_START,      &Controller::startFirmware,   AnyPayload, 0},
        {CMD_FW_UPDATE_DATA,       &Controller::finishFirmware,  AnyPayload, Sets},
    };
    // clang-format on
    for (const Entry& entry : Entries) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

Controller::Controller(const CardType& model)
    : m_state(model)
{
}

bool Controller::isAddressed(const Command& command) const
{
    return command.channel != Channel::Serial || command.panelId == Protocol::AnyPanelId
           || command.panelId == m_state.config.panel.panelId;
}

Reply Controller::execute(const Command& command)
{
    if (!command.hasRightSum)
        return BadChecksum;
    const Entry* entry = findEntry(command.code);
    if (!entry)
        return UnknownCommand;

    if (entry->rules & Reads) {
        // The program asks only once it waits for no other answer; a late copy of a question, though, may
        // come between a request and its repetition, which must still be known.
        while (m_taken.size() > 1)
            m_taken.pop_front();
        m_isLastAsked = !m_taken.empty();
        return carryOut(*entry, command);
    }
    // The program's repetition of a request whose answer it missed, or a late copy of an earlier request
    // that the line brings: either gets the first answer again, and changes nothing.
    const auto taken = std::find_if(m_taken.cbegin(), m_taken.cend(), [&command](const auto& request) {
        return isCopy(command, request.first);
    });
    if (taken != m_taken.cend())
        return taken->second;
    // The request kept over a question was only waiting for its repetition. A program started anew, which
    // asks first, goes on with another, and may later send one equal to it that it has to carry out.
    if (std::exchange(m_isLastAsked, false))
        m_taken.clear();

    const Reply reply = carryOut(*entry, command);
    m_taken.emplace_back(command, reply);
    if (m_taken.size() > KeptRequests)
        m_taken.pop_front();
    return reply;
}

Reply Controller::carryOut(const Entry& entry, const Command& command)
{
    if (!supports(m_state, entry.rules))
        return Unsupported;
    if (entry.payloadLength != AnyPayload && entry.payloadLength != command.payload.size())
        return BadParameter;
    if (entry.rules & Guarded && !m_state.lockPassword.isEmpty())
        return ParametersLocked;

    const Reply reply = (this->*entry.handler)(command);
    if (entry.rules & Sets)
        m_changes |= SettingsChange;
    return reply.payload.size() <= Reply::MaxPayload ? reply : Failed;
}

int Controller::takeChanges()
{
    return std::exchange(m_changes, NoChange);
}

Reply Controller::acknowledge(const Command&)
{
    return Done;
}

Reply Controller::readVersion(const Command& command)
{
    QByteArray payload;
    for (const quint8 byte : {m_state.model.getCardTypeByte(), m_state.model.getRomTypeByte(),
                              m_state.version.major, m_state.version.minor, m_state.version.build})
        payload += char(byte);

    if (command.code == CMD_READ_VERSION_EX && m_state.hasXData) {
        payload += Protocol::XDataMark;
        for (const int key : m_state.numbers.keys())
            payload += xDataRecord(key);
        payload += xDataRecord(XDataDeviceText);
    }
    return payload;
}

Reply Controller::readXData(const Command& command)
{
    if (command.payload.size() % 2 != 0)
        return BadParameter;
    QByteArray records;
    for (int offset = 0; offset < command.payload.size(); offset += 2)
        records += xDataRecord(int(numberAt(command.payload, offset, 2)));
    return records;
}

QByteArray Controller::xDataRecord(int key) const
{
    const QByteArray& text = m_state.deviceText;
    if (key == XDataDeviceText && !text.isEmpty())
        return numberBytes(key, 2) + numberBytes(text.size(), 2) + text + QByteArray(text.size() % 2, '\0');
    if (!m_state.numbers.contains(key))
        return {};

    const bool showsLock = key == XDataFlags && !m_state.lockPassword.isEmpty();
    return numberBytes(key, 2)
           + numberBytes(m_state.numbers[key] | (showsLock ? Protocol::DeviceLockedFlag : 0), 2);
}

Reply Controller::writeXData(const Command& command)
{
    const QByteArray& record = command.payload;
    const auto key = int(numberAt(record, 0, 2));
    const auto value = quint16(numberAt(record, 2, 2));
    if (record.size() != 4 + (key >= FirstTextKey ? value + value % 2 : 0))
        return BadParameter;

    if (key == XDataLockPassword)
        return changeLock(record.mid(4, value));
    if (!m_state.lockPassword.isEmpty())
        return ParametersLocked;
    if (key == XDataDeviceText)
        m_state.deviceText = record.mid(4, value);
    else if (key == XDataUserNumber)
        m_state.numbers[key] = value;
    else
        return UnknownKey;
    return Done;
}

Status Controller::changeLock(const QByteArray& passwords)
{
    const QList<QByteArray> fields = passwords.split('\0');
    if (fields.size() != 3 || !fields[2].isEmpty())
        return BadParameter;
    if (!m_state.lockPassword.isEmpty() && fields[0] != m_state.lockPassword)
        return WrongPassword;
    m_state.lockPassword = fields[1];
    return Done;
}

Reply Controller::innerTest(const Command& command)
{
    if (!command.payload.endsWith('\0'))
        return BadParameter;
    m_state.testText = command.payload.chopped(1);
    return Done;
}

} // namespace card
