// Finds the card of a screen: as configured, then on every network, then on every serial port.

#include "link/wire/ProgressReceiver.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "screen/LedScreen.h"
#include "screen/codec/FpgaJson.h"

#include <QScopedValueRollback>
#include <QThread>

namespace {

constexpr int MinSearchTimeoutMs = 200;
constexpr int MaxSearchTimeoutMs = 500;
constexpr int PauseMs = 50;

// Positions of the progress bar.
constexpr int UdpPhase = 10;
constexpr int SerialPhase = 50;
constexpr int PhaseSpan = 40;
constexpr int ReadPhase = 90;
constexpr int Done = 100;

enum class Outcome { Found, NotFound, Cancelled };

void report(ProgressReceiver* receiver, int pos)
{
    if (receiver)
        receiver->setPos(pos, {}, true);
}

Outcome searchNetworks(LedScreen& screen, ProgressReceiver* receiver)
{
    ConnectParam& connection = screen.getConnectParam();
    const QList<QNetworkAddressEntry> interfaces = ConnectParam::getLocalInterfaces();
    libLog(LogInfo, "=========================UDP  search=========================");
    connection.setIoType(IoTypeUdp);

    int pos = UdpPhase;
    for (const QNetworkAddressEntry& entry : interfaces) {
        connection.close();
        connection.setLocalInterface(entry);
        bool found = screen.cmdReadVersion(false);
        if (!found) {
            QThread::msleep(PauseMs);
            found = screen.cmdReadVersion(true);
        }
        pos += PhaseSpan / interfaces.size();
        if (!progressReport(receiver, pos))
            return Outcome::Cancelled;
        if (found)
            return Outcome::Found;
    }
    return Outcome::NotFound;
}

Outcome searchSerialPorts(LedScreen& screen, ProgressReceiver* receiver)
{
    ConnectParam& connection = screen.getConnectParam();
    QList<int> bauds{57600, 9600};
    if (!bauds.contains(connection.getBaud()))
        bauds += connection.getBaud();
    const QStringList ports = ConnectParam::getSerialPortNames();
    libLog(LogInfo, "=========================COMM search=========================");
    connection.setIoType(IoTypeSerial);

    int pos = SerialPhase;
    for (const int baud : qAsConst(bauds)) {
        for (const QString& port : ports) {
            connection.setSerial(port, baud);
            const bool found = screen.cmdReadVersion(false);
            pos += PhaseSpan / (bauds.size() * ports.size());
            if (!progressReport(receiver, pos))
                return Outcome::Cancelled;
            if (found)
                return Outcome::Found;
            QThread::msleep(PauseMs);
        }
    }
    return Outcome::NotFound;
}

Outcome findCard(LedScreen& screen, ProgressReceiver* receiver)
{
    ConnectParam& connection = screen.getConnectParam();
    const ConnectParam configured = connection;
    connection.setTimeout(qBound(MinSearchTimeoutMs, configured.getTimeout() / 4, MaxSearchTimeoutMs));

    Outcome outcome = screen.cmdReadVersion(false) ? Outcome::Found : Outcome::NotFound;
    report(receiver, UdpPhase);
    libLog(LogInfo, QString("org_timeout:%1").arg(configured.getTimeout()));
    if (outcome == Outcome::NotFound)
        outcome = searchNetworks(screen, receiver);
    if (outcome == Outcome::NotFound) {
        connection.setCardIpValue(configured.getCardIp());
        outcome = searchSerialPorts(screen, receiver);
    }

    connection.setTimeout(configured.getTimeout());
    if (outcome != Outcome::Found) {
        connection.setCardIpValue(configured.getCardIp());
        connection.setSerial(configured.getPortName(), configured.getBaud());
        connection.setIoType(configured.getIoType());
    }
    return outcome;
}

// The card counts as found whatever becomes of these; each logs its own failure.
void readConfiguration(LedScreen& screen)
{
    const bool hasRecvCards = screen.getCardType().isRkSeries();
    if (hasRecvCards)
        screen.cmdEnterHwSetup();
    if (screen.cmdReadPanelCfg(PanelGroup) && screen.isRkxx()) {
        screen.cmdReadCfgXml(NetworkGroup);
        if (hasRecvCards) {
            screen.cmdReadFpgaParam(FpgaScreenRect);
            screen.cmdReadFpgaParam(FpgaBasic);
        }
    }
    if (hasRecvCards)
        screen.cmdExitHwSetup();
}

QString connectionText(const ConnectParam& connection)
{
    if (connection.getIoType() == IoTypeUdp)
        return connection.getCardIpText();
    if (connection.getIoType() == IoTypeSerial)
        return QString("%1 %2").arg(connection.getPortName(), QString::number(connection.getBaud()));
    return QString("Unknow(%1)").arg(connection.getIoType());
}

} // namespace

bool LedScreen::searchPanel(ProgressReceiver* receiver)
{
    const QScopedValueRollback searching(m_link.searching, true);
    if (receiver)
        receiver->setRange(Done, Libstr::tr("Starting..."));
    progressButtons(receiver, ProgressButtons::Running);

    const Outcome outcome = findCard(*this, receiver);
    if (outcome == Outcome::Cancelled)
        return false;

    const bool found = outcome == Outcome::Found;
    report(receiver, ReadPhase);
    if (found)
        readConfiguration(*this);

    report(receiver, Done);
    progressShow(receiver, getSearchResultText(found), found);
    progressButtons(receiver, found ? ProgressButtons::Ended : ProgressButtons::Failed);
    return found;
}

QString LedScreen::getSearchResultText(bool found) const
{
    if (!found)
        return Libstr::tr("No Controller be found.");
    return Libstr::tr("Found %1 %2 at %3")
        .arg(m_cardType.getName(), m_cardType.getVersionText(), connectionText(m_connect));
}
