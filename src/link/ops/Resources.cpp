// The videos that a card of the folder-tree family holds, and the factory test.

#include "link/ops/Support.h"
#include "model/LibConfig.h"
#include "screen/LedScreen.h"

namespace {

constexpr int MaxListBytes = 4095;
constexpr int MaxTestTextBytes = 1023;

QStringList parseNames(const QByteArray& payload)
{
    QStringList names;
    for (const QByteArray& name : payload.split('\0')) {
        if (name.isEmpty())
            break;
        names += QString::fromUtf8(name);
    }
    libLog(LogInfo, QString("RKxx资源列表返回:%1").arg(names.isEmpty() ? QString() : names.join('/') + '/'));
    return names;
}

} // namespace

bool LedScreen::cmdUpdateResourceList_RKxx()
{
    const QString& wanted = getSendResources();
    libLog(LogInfo, QString("RKxx资源列表下发:%1").arg(wanted));

    const QByteArray payload = wanted.toUtf8().left(MaxListBytes).replace('/', '\0').append('\0');
    const bool answered = sendCommand({CMD_UPDATE_RESOURCE_LIST, payload}, AnyLength);
    m_link.cardResources = answered ? parseNames(getReplyPayload()) : QStringList();
    return answered;
}

bool LedScreen::cmdReadResourceList_RKxx()
{
    if (!sendShortCommand(CMD_READ_RESOURCE_LIST, AnyLength))
        return false;
    m_link.cardResources = parseNames(getReplyPayload());
    return true;
}

bool LedScreen::hasCardResource(const QString& name) const
{
    return m_link.cardResources.contains(name, Qt::CaseInsensitive);
}

bool LedScreen::cmdInnerTest(const QString& text, QString& result)
{
    const bool passed = sendCommand({CMD_INNER_TEST, text.toUtf8().left(MaxTestTextBytes).append('\0')});
    result = passed ? "E00:" + QString::fromUtf8(getReplyPayload()) : "EFF:" + getErrorText();
    return passed;
}
