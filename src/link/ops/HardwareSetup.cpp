// The commands behind the set-up of LED modules and receiving cards.

#include "link/ops/Support.h"
#include "model/ByteList.h"
#include "model/LibConfig.h"
#include "screen/LedScreen.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/SmartStep.h"

#include <QThread>

namespace {

constexpr int DetectTimeoutMs = 5000;
constexpr int SerialPiecePauseMs = 30;
constexpr int FinishPauseMs = 20;

bool sendSmartStep(LedScreen& screen, SmartStepForm form, int step, const QVector<int>& values)
{
    const std::optional<QByteArray> payload = buildSmartStep(form, step, values);
    if (!payload)
        return failWith(screen, ERROR_CMD_EXE_PARAM);
    if (form == SmartStepForm::Json && !payload->isEmpty())
        libLog(LogInfo, QString::fromUtf8(*payload));
    return screen.sendCommand({CMD_SMART_SET_PARAM, *payload, quint8(step)});
}

/// An update gives an RK card no more of the panel settings than their size, as its screen rectangle; the
/// colours that it reports are not taken either, so that a send compiles for those of the project.
void keepProjectColours(PanelConfig& panel, const PanelConfig& project)
{
    panel.colorType = project.colorType;
    panel.rgbSequence = project.rgbSequence;
    panel.grayScale = project.grayScale;
}

bool parseFpgaReply(LedScreen& screen)
{
    return checkUnderstood(screen, screen.praseCfgEntry_ARM_RKxx(untilZero(screen.getReplyPayload())));
}

bool sendSmartPieces(LedScreen& screen, const QByteArray& block)
{
    const int pieceSize = screen.getSendPackageSize();
    for (int offset = 0; offset < block.size(); offset += pieceSize) {
        if (!screen.sendCommand({CMD_WRITE_SMART, u32Bytes(offset) + pieceOf(block, offset, pieceSize)})) {
            libLogFormat(LogError, "CMD_WRITE_SMART ERROR, offset=%d", offset);
            return false;
        }
        if (screen.getIoType() == IoTypeSerial)
            QThread::msleep(SerialPiecePauseMs);
    }
    return true;
}

} // namespace

bool LedScreen::cmdEnterHwSetup()
{
    return sendShortCommand(CMD_ENTER_HW_SETUP);
}

bool LedScreen::cmdExitHwSetup()
{
    return sendShortCommand(CMD_EXIT_HW_SETUP);
}

bool LedScreen::cmdSetupRecvCard()
{
    return sendShortCommand(CMD_SETUP_RECV_CARD);
}

bool LedScreen::cmdDetectRecvCard(bool withParams)
{
    const int timeout = m_connect.getTimeout();
    m_connect.setTimeout(DetectTimeoutMs);
    const bool answered = sendCommand({CMD_DETECT_RECV_CARD, {}, withParams}, withParams ? AnyLength : 0);
    m_connect.setTimeout(timeout);
    return answered && (!withParams || parseFpgaReply(*this));
}

bool LedScreen::cmdSetFpgaParam(const QJsonObject& object, int type)
{
    return sendNumberedPieces(*this, CMD_SET_FPGA_PARAM, quint8(type), wrapFpgaParam(object),
                              "CMD_SET_FPGA_PARAM");
}

bool LedScreen::cmdReadFpgaParam(int item)
{
    qCDebug(linkTrace, "__begin__RK_read_cmd(%X)__", item);
    if (!sendCommand({CMD_READ_FPGA_PARAM, {}, quint8(item)}, AnyLength) || !parseFpgaReply(*this))
        return false;
    qCDebug(linkTrace, "__end__RK_cmd(%X)__LEN:%d__", item, getReplyPayload().size());
    return true;
}

bool LedScreen::readHwSetupParams()
{
    if (!cmdEnterHwSetup())
        return false;
    qCDebug(linkTrace, "entry fpga setup...");

    const PanelConfig project = m_config.panel;
    const bool read = cmdReadCfgXml(NetworkGroup);
    const ErrorCode readError = getErrorCode();
    keepProjectColours(m_config.panel, project);
    if (read) {
        cmdReadFpgaParam(FpgaScreenRect);
        cmdReadFpgaParam(FpgaBasic);
    }
    if (cmdExitHwSetup())
        qCDebug(linkTrace, "exit fpga setup...");
    return read || failWith(*this, readError);
}

bool LedScreen::cmdSmartSet(int step, const QVector<int>& values)
{
    return m_cardType.usesSmartSetXml() ? cmdSmartSetParam(step, values) : cmdSmartSetFpgaParam(step, values);
}

bool LedScreen::cmdSmartSetParam(int step, const QVector<int>& values)
{
    return sendSmartStep(*this, m_cardType.isRzSeries() ? SmartStepForm::Record : SmartStepForm::Xml, step,
                         values);
}

bool LedScreen::cmdSmartSetFpgaParam(int step, const QVector<int>& values)
{
    return sendSmartStep(*this, SmartStepForm::Json, step, values);
}

bool LedScreen::cmdStartSmart(int length)
{
    return sendCommand({CMD_START_SMART, u32Bytes(length)});
}

bool LedScreen::cmdWriteSmart()
{
    ByteList block;
    const quint32 check = buildSmartModuleData(block);
    if (!cmdStartSmart(block.size())) {
        libLog(LogError, "CMD_START_SMART ERROR");
        return false;
    }

    const bool written = sendSmartPieces(*this, block.bytes());
    const ErrorCode writeError = getErrorCode();
    QThread::msleep(FinishPauseMs);
    const bool finished = cmdFinishSmart(written, check, block.size());
    return written ? finished : failWith(*this, writeError);
}

bool LedScreen::cmdFinishSmart(bool ok, quint32 check, int length)
{
    return sendCommand({CMD_FINISH_SMART, u32Bytes(check) + u32Bytes(length), finishStatus(ok)});
}

bool LedScreen::sendSmartScan(int index)
{
    if (!selectModuleConfig(index))
        return failWith(*this, ERROR_CMD_EXE_PARAM);
    if (m_cardType.isRzSeries())
        return cmdWriteSmart();
    if (!m_cardType.isRkSeries())
        return cmdUpdateParamXml(ModuleGroup);
    QJsonObject module;
    parseSmartModuleJson(module);
    return cmdSetFpgaParam(module, FpgaModule);
}
