// Moves the configuration between a screen and its card: as binary blocks, or for the folder-tree family as
// XML.

#include "link/ops/Support.h"
#include "model/LibConfig.h"
#include "screen/LedScreen.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/ParamBlocks.h"
#include "screen/codec/WifiText.h"

namespace {

/// The next update must not move the card away from where it has just been reached.
void keepReachable(LanConfig& lan, const CardType& card, const ConnectParam& connection)
{
    if (lan.localPort != connection.getPort()) {
        qCDebug(linkTrace) << "set lan port:" << lan.localPort << connection.getPort();
        lan.localPort = connection.getPort();
    }
    if (card.hasWifi())
        lan.localIp.value = connection.getCardIp();
}

} // namespace

bool LedScreen::cmdUpdateParam(int groups)
{
    if (!m_cardType.isRkxx())
        return cmdUpdateParamBin(groups);
    return m_cardType.isRkSeries() ? cmdUpdateParamRk(groups) : cmdUpdateParamXml(groups);
}

bool LedScreen::cmdUpdateParamBin(int groups)
{
    if (groups == TimeGroup)
        return sendCommand(syncTimeRequest());
    if (groups == SleepGroup)
        return sendCommand({CMD_SET_SLEEP, writeSleepBlock(m_config), SleepGroup});
    return sendCommand({CMD_UPDATE_PARAM, writeParamPayload(m_config, m_cardType), quint8(groups)});
}

bool LedScreen::cmdUpdateParamXml(int groups)
{
    const ConfigXml xml = buildConfigXml(groups);
    return sendNumberedPieces(*this, CMD_UPDATE_PARAM, xml.writtenMask, xml.text, "CMD_UPDATE_PARAM");
}

bool LedScreen::cmdUpdateParamRk(int groups)
{
    if (groups != PanelGroup)
        return cmdUpdateParamXml(groups);
    QJsonObject object;
    writeScreenRectJson(object);
    return cmdSetFpgaParam(object, FpgaScreenRect);
}

bool LedScreen::cmdReadPanelCfg(int item)
{
    if (!m_cardType.isRkxx())
        return cmdReadParamBin(item);
    if (m_cardType.isRkSeries())
        return readHwSetupParams();

    const bool read = cmdReadCfgXml(PanelGroup);
    return m_cardType.isRdSeries() ? cmdReadCfgXml(CardInfoGroup) : read;
}

bool LedScreen::cmdReadParamBin(int item)
{
    const QSize sizeBefore = m_config.panel.size();
    if (item == NetworkGroup) {
        if (!sendShortCommand(CMD_READ_PARAM_EX, ExtParamBlockSize)
            || !checkUnderstood(*this, setExtParamBlock(m_config, getReplyPayload())))
            return false;
    } else {
        if (!sendShortCommand(CMD_READ_PARAM, ParamBlockSize))
            return false;
        const std::optional<QSize> size = readReportedParamBlock(m_config, m_cardType, getReplyPayload());
        if (!checkUnderstood(*this, size.has_value()))
            return false;
        if (m_cardType.isRjvSeries())
            libLog(LogError, QString("RJV Grayscale:%1").arg(getGrayScale()));
        // The values stay as the card holds them; only the windows are not fitted to a size this large.
        if (size->width() > MaxScreenSize.width() || size->height() > MaxScreenSize.height()) {
            libLog(LogError,
                   QString("ERROR: 屏宽高读取后过大 w=%1, h=%2").arg(size->width()).arg(size->height()));
            return checkUnderstood(*this, false);
        }
    }

    if (m_config.panel.size() != sizeBefore) {
        fitProgramWindows();
        prepare(true, false);
    }
    keepReachable(m_config.lan, m_cardType, m_connect);
    return true;
}

bool LedScreen::cmdReadCfgXml(int item)
{
    return sendCommand({CMD_READ_PARAM, {}, quint8(item)}, AnyLength)
           && checkUnderstood(*this, parseConfigXml(untilZero(getReplyPayload())));
}

bool LedScreen::cmdSetNetParam()
{
    return sendCommand({CMD_SET_NET_PARAM, writeNetBlock(m_config)});
}

bool LedScreen::cmdReadWifi()
{
    return sendShortCommand(CMD_READ_WIFI, AnyLength)
           && checkUnderstood(*this, parseWifiReply(m_config, untilZero(getReplyPayload())));
}

bool LedScreen::cmdSetWifi()
{
    const QByteArray text = buildWifiText(m_config.wifi);
    if (text.isEmpty())
        return failWith(*this, ERROR_CMD_EXE_PARAM);
    qCDebug(linkTrace, "WIFI SET: %s", maskWifiPasswords(text).constData());
    return sendCommand({CMD_SET_WIFI, text});
}

bool LedScreen::cmdClearPanel()
{
    return sendShortCommand(CMD_CLEAR_PANEL);
}

bool LedScreen::cmdResetParam()
{
    return sendShortCommand(CMD_RESET_PARAM);
}

bool LedScreen::cmd17()
{
    return sendShortCommand(CMD_17);
}

bool LedScreen::cmd34()
{
    return sendShortCommand(CMD_34);
}
