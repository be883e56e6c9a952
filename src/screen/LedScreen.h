#pragma once

#include "link/wire/ConnectParam.h"
#include "link/wire/FirmwareFile.h"
#include "link/wire/Ipv4.h"
#include "link/wire/LedCmd.h"
#include "link/wire/LinkState.h"
#include "model/CustomFont.h"
#include "model/ILedScreen.h"
#include "screen/card/CardType.h"
#include "screen/codec/ConfigXml.h"
#include "screen/compiler/DiskExport.h"
#include "screen/config/CardConfig.h"

#include <QJsonObject>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class ByteList;
class FirmwareObserver;
class ProgressReceiver;
struct SendContext;
struct SendParam;

/// One LED screen: its programs, the model and configuration of its controller card, and the way to reach it.
///
/// The class is a front. The values live in the records of screen/config and the formats in screen/codec; the
/// members that compile are defined in screen/compiler, and those that talk to the card in link/ops. Setters
/// only change the object in memory, and bring a value into the range that its record allows.
class LedScreen final : public ILedScreen
{
public:
    LedScreen();

    /// The copy has the connection's parameters, but a transport of its own, which is closed.
    std::unique_ptr<ILedObj> clone() const override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;
    bool prepare(bool all, bool keep) override;

    /// Takes the connection, card, configuration and module list of \a other, but not its programs.
    void copyParamFrom(const LedScreen& other);
    const CardConfig& getConfig() const { return m_config; }
    void setConfig(const CardConfig& config);

    // ---- The card

    const CardType& getCardType() const { return m_cardType; }
    /// Brings the screen's size into the range of the new card.
    void setCardType(const CardType& type);
    CardClass getCardClass() const { return m_cardType.getCardClass(); }
    /// Chooses the default model of the class.
    void setCardClass(CardClass cardClass) { setCardType(CardType(cardClass)); }
    quint16 getCardCode() const override { return m_cardType.getCode(); }
    QString getCardTypeName() const { return m_cardType.getName(); }
    const QString& getCardId() const { return m_config.cardId; }
    bool isRnySeries() const { return m_cardType.isRnySeries(); }
    bool isRkSeries() const { return m_cardType.isRkSeries(); }
    bool usesSmartSetXml() const { return m_cardType.usesSmartSetXml(); }
    bool hasClock() const { return m_cardType.hasClock(); }
    bool hasUsb() const { return m_cardType.hasUsb(); }
    bool hasGprs() const { return m_cardType.hasGprs(); }
    bool hasWifi() const { return m_cardType.hasWifi(); }
    bool supportsInnerNetSetup() const { return m_cardType.supportsInnerNetSetup(); }
    /// Whether the card numbers its effects by the second effect set. None of the known models does.
    bool isReservedFamily() const { return false; }

    // ---- The connection

    IoType getIoType() const { return m_connect.getIoType(); }
    void setIoType(int type) { m_connect.setIoType(type); }
    QString getCardIp() const { return m_connect.getCardIpText(); }
    int getUdpPort() const { return m_connect.getPort(); }
    void setCardAddress(const QString& ip, int port) { m_connect.setCardAddress(ip, port); }
    const QString& getCommPort() const { return m_connect.getPortName(); }
    int getCommBaudRate() const { return m_connect.getBaud(); }
    void setCommPort(const QString& name, int baud) { m_connect.setSerial(name, baud); }
    /// The panel id that commands carry.
    int getScreenId() const { return m_connect.getPanelId(); }
    void setScreenId(int id) { m_connect.setPanelId(id); }
    int getTimeout() const { return m_connect.getTimeout(); }
    void setTimeout(int ms) { m_connect.setTimeout(ms); }

    // ---- The panel

    int getWidth() const override { return m_config.panel.width; }
    int getHeight() const override { return m_config.panel.height; }
    QSize getSize() const { return m_config.panel.size(); }
    void setWidth(int width) { setSize({width, getHeight()}); }
    void setHeight(int height) { setSize({getWidth(), height}); }
    /// Takes the nearest size that the card can drive.
    void setSize(const QSize& size);
    int getColorType() const override { return m_config.panel.colorType; }
    void setColorType(int type) { m_config.panel.colorType = type; }
    int getGrayScale() const override { return m_config.panel.grayScale; }
    void setGrayScale(int bits) { m_config.panel.grayScale = bits; }
    int getRgbSequence() const { return m_config.panel.rgbSequence; }
    void setRgbSequence(int sequence) { m_config.panel.rgbSequence = sequence; }
    QString getRgbSequenceText() const override { return m_config.panel.rgbSequenceText(); }
    /// The id that the card is to answer to; commands carry getScreenId.
    int getPanelId() const { return m_config.panel.panelId; }
    void setPanelId(int id) { m_config.panel.panelId = id; }
    int getDefBaud() const { return m_config.panel.defBaud; }
    void setDefBaud(int baud) { m_config.panel.defBaud = baud; }
    double getFreq() const { return m_config.panel.freq; }
    void setFreq(double megahertz) { m_config.panel.freq = megahertz; }
    int getHideTime() const { return m_config.panel.hideTime; }
    void setHideTime(int time) { m_config.panel.hideTime = time; }
    int getDutyCycle() const { return m_config.panel.dutyCycle; }
    void setDutyCycle(int percent) { m_config.panel.dutyCycle = percent; }
    int getScanMode() const { return m_config.panel.scanMode; }
    void setScanMode(int mode) { m_config.panel.scanMode = mode; }
    int getOptimize() const { return m_config.panel.optimize; }
    void setOptimize(int mode) { m_config.panel.optimize = mode; }
    int getDataPolar() const { return m_config.panel.dataPolar; }
    void setDataPolar(int polarity) { m_config.panel.dataPolar = polarity; }
    int getOePolar() const { return m_config.panel.oePolar; }
    void setOePolar(int polarity) { m_config.panel.oePolar = polarity; }
    int getNo138() const { return m_config.panel.no138; }
    void setNo138(int value) { m_config.panel.no138 = value; }
    int getMirrorBit() const { return m_config.panel.mirrorBit; }
    void setMirrorBit(int mirror) { m_config.panel.mirrorBit = mirror; }
    int getMirrorType() const { return m_config.panel.mirrorType; }
    void setMirrorType(int type) { m_config.panel.mirrorType = type; }
    int getUserData1() const { return m_config.panel.userData1; }
    void setUserData1(int value) { m_config.panel.userData1 = value; }
    int getUserData2() const { return m_config.panel.userData2; }
    void setUserData2(int value) { m_config.panel.userData2 = value; }

    /// The names of the scan-type table, joined with "|".
    static QString getScanTypeNames();
    const QString& getScanType() const { return m_config.panel.scanType; }
    /// Also sets the scan parameters. Ignores a name that is no scan type.
    void setScanType(const QString& name);
    const ScanParams& getScanParams() const { return m_config.panel.scan; }
    void setScanParams(const ScanParams& params) { m_config.panel.scan = params; }

    // ---- Brightness and timed on/off

    int getBrightMode() const { return m_config.brightness.mode; }
    void setBrightMode(int mode) { m_config.brightness.mode = mode; }
    int getBrightValue() const { return m_config.brightness.value; }
    void setBrightManual(int level);
    void setBrightAuto(int sensitivity);
    int getBrightItemStart(int index) const { return m_config.brightness.periods.at(index).start; }
    void setBrightItemStart(int index, int minute) { m_config.brightness.periods.at(index).start = minute; }
    int getBrightItemEnd(int index) const { return m_config.brightness.periods.at(index).end; }
    void setBrightItemEnd(int index, int minute) { m_config.brightness.periods.at(index).end = minute; }
    int getBrightItemValue(int index) const { return m_config.brightness.periods.at(index).value; }
    void setBrightItemValue(int index, int value) { m_config.brightness.periods.at(index).value = value; }

    int getSleepMode() const { return m_config.sleep.mode; }
    void setSleepMode(int mode) { m_config.sleep.mode = mode; }
    void setSleepManual(bool panelOn);
    int getSleepItemStart(int index) const { return m_config.sleep.periods.at(index).start; }
    void setSleepItemStart(int index, int minute) { m_config.sleep.periods.at(index).start = minute; }
    int getSleepItemEnd(int index) const { return m_config.sleep.periods.at(index).end; }
    void setSleepItemEnd(int index, int minute) { m_config.sleep.periods.at(index).end = minute; }
    int getSleepItemValue(int index) const { return m_config.sleep.periods.at(index).value; }
    void setSleepItemValue(int index, int value) { m_config.sleep.periods.at(index).value = value; }

    // ---- The card's network settings; a text that is no address stores 0.0.0.0

    QString getLocalIpText() const { return ipv4Text(m_config.lan.localIp.value); }
    void setLocalIp(const QString& text) { m_config.lan.localIp = addressOf(text); }
    QString getSubMaskText() const { return ipv4Text(m_config.lan.subMask.value); }
    void setSubMask(const QString& text) { m_config.lan.subMask = addressOf(text); }
    QString getGatewayText() const { return ipv4Text(m_config.lan.gateway.value); }
    void setGateway(const QString& text) { m_config.lan.gateway = addressOf(text); }
    QString getDnsText() const { return ipv4Text(m_config.wan.dns.value); }
    void setDns(const QString& text) { m_config.wan.dns = addressOf(text); }
    QString getDhcpIpText() const { return ipv4Text(m_config.lan.dhcpIp.value); }
    QString getLocalMacText() const;
    /// Wants six hexadecimal bytes joined by ":"; stores nothing else.
    bool setLocalMacText(const QString& text);
    quint16 getLocalPort() const { return m_config.lan.localPort; }
    void setLocalPort(int port) { m_config.lan.localPort = port; }
    bool isAutoIp() const { return m_config.lan.autoIp; }
    void setAutoIp(bool enabled) { m_config.lan.autoIp = enabled; }
    bool isDhcpToPc() const { return m_config.lan.dhcpToPc; }
    void setDhcpToPc(bool enabled) { m_config.lan.dhcpToPc = enabled; }
    /// 0 local, 1 remote.
    int getWorkType() const { return m_config.lan.remote; }
    void setWorkType(int type) { m_config.lan.remote = type != 0; }
    void setUpdateFlag(int flag) { m_config.lan.update = flag; }
    const QString& getDeviceName() const { return m_config.wan.deviceName.text(); }
    void setDeviceName(const QString& name) { m_config.wan.deviceName = name; }
    const QString& getRemoteAddr() const { return m_config.wan.remoteAddr.text(); }
    void setRemoteAddr(const QString& address) { m_config.wan.remoteAddr = address; }
    quint16 getRemotePort() const { return m_config.wan.remotePort; }
    void setRemotePort(int port) { m_config.wan.remotePort = port; }
    const QString& getApn() const { return m_config.wan.apn.text(); }
    void setApn(const QString& name) { m_config.wan.apn = name; }
    int getHeartInterval() const { return m_config.wan.heartInterval; }
    void setHeartInterval(int seconds) { m_config.wan.heartInterval = seconds; }
    bool isLteEnabled() const { return m_config.wan.lteEnabled; }
    void setLteEnabled(bool enabled) { m_config.wan.lteEnabled = enabled; }
    const QString& getImei() const { return m_config.wan.imei.text(); }

    // ---- Wi-Fi

    int getWifiMode() const { return m_config.wifi.mode; }
    void setWifiMode(int mode) { m_config.wifi.mode = mode; }
    const QString& getWifiApSsid() const { return m_config.wifi.apSsid; }
    void setWifiApSsid(const QString& name) { m_config.wifi.apSsid = name; }
    const QString& getWifiApPassword() const { return m_config.wifi.apPassword; }
    void setWifiApPassword(const QString& password) { m_config.wifi.apPassword = password; }
    const QString& getWifiRouterSsid() const { return m_config.wifi.routerSsid; }
    void setWifiRouterSsid(const QString& name) { m_config.wifi.routerSsid = name; }
    const QString& getWifiRouterPassword() const { return m_config.wifi.routerPassword; }
    void setWifiRouterPassword(const QString& password) { m_config.wifi.routerPassword = password; }
    const QString& getWifiLocalIp() const { return m_config.wifi.localIp; }
    void setWifiLocalIp(const QString& address) { m_config.wifi.localIp = address; }
    const QString& getWifiSubMask() const { return m_config.wifi.subMask; }
    void setWifiSubMask(const QString& mask) { m_config.wifi.subMask = mask; }
    const QString& getWifiGateway() const { return m_config.wifi.gateway; }
    void setWifiGateway(const QString& address) { m_config.wifi.gateway = address; }
    int getWifiDhcp() const { return m_config.wifi.dhcp; }
    void setWifiDhcp(int enabled) { m_config.wifi.dhcp = enabled; }
    int getWifiVersion() const { return m_config.wifi.version; }
    QString getWifiStatusText() const { return m_config.wifi.statusText(); }

    // ---- The current module, and the list of modules to choose from

    const ModuleConfig& getModuleConfig() const { return m_config.module; }
    void setModuleConfig(const ModuleConfig& module) { m_config.module = module; }
    int getModuleChipModel() const { return m_config.module.chipType; }
    int getModuleScan() const { return m_config.module.scan; }
    /// 1 when the module has a 138 decoder.
    int getModuleDecoder138() const { return m_config.module.own138; }
    int getModuleDataPolarity() const { return m_config.module.dataPolar; }
    int getModuleOePolarity() const { return m_config.module.oePolar; }

    int getModuleConfigCount() const { return m_modules.size(); }
    void addModuleConfig(const ModuleConfig& module) { m_modules.append(module); }
    void clearModuleConfigs() { m_modules.clear(); }
    /// Appends the modules of a ".qzscan" file to the list.
    void parseSmartScanFile(const QByteArray& content) { m_modules += ::parseSmartScanFile(content); }
    QStringList getModuleNames(const QString& language) const;
    /// Where the current module stands in the list; 0 when it is not there.
    int getCurrentModuleIndex() const;
    /// Makes that entry of the list the current module; false when there is none.
    bool selectModuleConfig(int index);

    // ---- Receiving cards

    int getFpgaRefresh() const { return m_config.fpga.refresh; }
    void setFpgaRefresh(int value) { m_config.fpga.refresh = value; }
    int getFpgaRefreshMul() const { return m_config.fpga.refreshMul; }
    void setFpgaRefreshMul(int value) { m_config.fpga.refreshMul = value; }
    int getFpgaRefreshMulMin() const { return m_config.fpga.refreshMulMin; }
    int getFpgaRefreshMulMax() const { return m_config.fpga.refreshMulMax; }
    int getFpgaGrayLevel() const { return m_config.fpga.grayLevel; }
    void setFpgaGrayLevel(int value) { m_config.fpga.grayLevel = value; }
    int getFpgaLuminanceLevel() const { return m_config.fpga.luminanceLevel; }
    void setFpgaLuminanceLevel(int value) { m_config.fpga.luminanceLevel = value; }
    int getFpgaClockFrequency() const { return m_config.fpga.clockFrequency; }
    void setFpgaClockFrequency(int value) { m_config.fpga.clockFrequency = value; }
    int getFpgaClockFreMin() const { return m_config.fpga.clockFreMin; }
    int getFpgaClockFreMax() const { return m_config.fpga.clockFreMax; }
    int getFpgaPriorityMode() const { return m_config.fpga.priorityMode; }
    void setFpgaPriorityMode(int value) { m_config.fpga.priorityMode = value; }
    int getFpgaRgbGroupType() const { return m_config.fpga.rgbGroupType; }
    void setFpgaRgbGroupType(int value) { m_config.fpga.rgbGroupType = value; }
    /// The largest width that one receiving card drives.
    int getFpgaOneRvMin() const { return m_config.fpga.oneRvRange[0]; }
    /// The largest height that one receiving card drives.
    int getFpgaOneRvMax() const { return m_config.fpga.oneRvRange[1]; }
    int getFpgaMinOe() const { return m_config.fpga.minOe; }
    double getFpgaValidLuminance() const { return m_config.fpga.validLuminance; }
    double getFpgaGamma() const { return m_config.fpga.gamma; }
    void setFpgaGamma(double value) { m_config.fpga.gamma = value; }
    int getFpgaRedCorrection() const { return m_config.fpga.redCorrection; }
    void setFpgaRedCorrection(int value) { m_config.fpga.redCorrection = value; }
    int getFpgaGreenCorrection() const { return m_config.fpga.greenCorrection; }
    void setFpgaGreenCorrection(int value) { m_config.fpga.greenCorrection = value; }
    int getFpgaBlueCorrection() const { return m_config.fpga.blueCorrection; }
    void setFpgaBlueCorrection(int value) { m_config.fpga.blueCorrection = value; }
    int getFpgaDutyCycle() const { return m_config.fpga.dutyCycle; }
    void setFpgaDutyCycle(int value) { m_config.fpga.dutyCycle = value; }
    int getFpgaPhase() const { return m_config.fpga.phase; }
    void setFpgaPhase(int value) { m_config.fpga.phase = value; }
    int getFpgaAfterglowPolarity() const { return m_config.fpga.afterglowPolarity; }
    void setFpgaAfterglowPolarity(int value) { m_config.fpga.afterglowPolarity = value; }
    int getFpgaOutputMode() const { return m_config.fpga.outputMode; }
    void setFpgaOutputMode(int value) { m_config.fpga.outputMode = value; }
    int getFpgaLineBlank() const { return m_config.fpga.lineBlank; }
    void setFpgaLineBlank(int value) { m_config.fpga.lineBlank = value; }

    int getRecvCardRows() const { return m_config.recvCards.rows; }
    void setRecvCardRows(int count) { m_config.recvCards.rows = count; }
    int getRecvCardCols() const { return m_config.recvCards.columns; }
    void setRecvCardCols(int count) { m_config.recvCards.columns = count; }
    void setRecvCardType(int type) { m_config.recvCards.cardType = type; }
    int getRecvCardMaxWidth() const { return m_config.recvCards.maxWidth; }
    void setRecvCardMaxWidth(int width) { m_config.recvCards.maxWidth = width; }
    int getRecvCardMaxHeight() const { return m_config.recvCards.maxHeight; }
    void setRecvCardMaxHeight(int height) { m_config.recvCards.maxHeight = height; }
    const QList<int>& getRecvColWidths() const { return m_config.recvCards.columnWidths; }
    void setRecvColWidths(const QList<int>& widths) { m_config.recvCards.columnWidths = widths; }
    const QList<int>& getRecvRowHeights() const { return m_config.recvCards.rowHeights; }
    void setRecvRowHeights(const QList<int>& heights) { m_config.recvCards.rowHeights = heights; }
    const QList<int>& getRecvCardPos() const { return m_config.recvCards.positions; }
    void setRecvCardPos(const QList<int>& cells) { m_config.recvCards.positions = cells; }
    /// The firmware version of each receiving card that was detected.
    const QList<quint32>& getRecvCardRects() const { return m_config.recvCards.versions; }
    /// Whether the sending card holds parameters that it has not yet passed on to the receiving cards.
    bool isRecvAdvancedChanged() const { return m_recvAdvancedChanged; }
    void setRecvAdvancedChanged(bool changed) { m_recvAdvancedChanged = changed; }

    // ---- The configuration in the card's formats; what is refused changes nothing

    ConfigXml buildConfigXml(int groups) const { return ::buildConfigXml(m_config, groups); }
    bool parseConfigXml(const QByteArray& text);
    /// The current module as a ".qzscan" file.
    QByteArray buildModuleCfgXml() const { return ::buildModuleCfgXml(m_config.module); }
    /// Appends the current module's binary block, and returns the check value of all of \a out.
    quint32 buildSmartModuleData(ByteList& out) const;
    /// Adds the keys of the current module to \a object.
    void parseSmartModuleJson(QJsonObject& object) const;
    void writeScreenRectJson(QJsonObject& object) const;
    /// Reads an "FPGAParam" reply.
    bool praseCfgEntry_ARM_RKxx(const QByteArray& text);
    /// Takes the card model and the parameters from the content of "LED.QZR".
    bool loadParamFromUsb(const QByteArray& content);

    // ---- What the pages ask of the card; collected anew whenever the screen is prepared for the card

    struct FontSet
    {
        CustomFont font;
        int extra;
    };
    /// Font numbers below this one are the card's built-in sizes.
    static constexpr int FirstFontSetNum = 5;

    int getFontNumFromFontSet(int fontNum, const CustomFont& font, int extra) override;
    const QVector<FontSet>& getFontSets() const { return m_needs.fontSets; }
    void raiseTemperKind(int kind) override;
    int getTemperKind() const { return m_needs.temperKind; }
    void addSendResource(const QString& name) { m_needs.resources += name + '/'; }
    /// The names of the files that the programs use, each followed by "/".
    const QString& getSendResources() const { return m_needs.resources; }

    // ---- The compiler (screen/compiler)

    void fitProgramWindows();
    /// The first selected program whose windows this card cannot play as they lie; null for none.
    const LedProgram* findOverlappedProgram() const;
    void setTempLayerWindows(bool add);
    /// The frame memory that the largest sendable program needs on the card.
    quint32 getSingleProgMaxSize() const;
    int getOffsetAreaSize() const;

    // These write what the last prepare made sendable. A failure, but not a cancel, sets the error code.
    /// Returns where the data stream starts in the file; 0 on failure. \a beforeWriting learns the file's
    /// size once the programs are compiled, and may give up before a byte is written.
    qint64 writeSendFile(ProgressReceiver* receiver, int base, const QString& path, const SendParam& param,
                         const std::function<bool(qint64 fileSize)>& beforeWriting = {});
    /// Writes the tree into \a folder, or streams it over the open connection. Returns its length; 0 on
    /// failure.
    qint64 writeRkxxFolder(const QString& folder, SendContext& context);
    /// What writeRkxxFolder would write into a folder, counted without writing; empty when the tree cannot
    /// be made.
    std::optional<ExportFiles> measureRkxxFolder(const SendContext& context);
    /// What writeUsbFiles writes beside a data file of \a dataFileSize, and that file itself.
    ExportFiles usbFiles(qint64 dataFileSize, bool withWifi) const;
    /// What writeRkxxUsbFiles writes.
    ExportFiles rkxxUsbFiles(const SendParam& param) const;
    /// The files that lie beside the data file on a USB disk. A card does without them, so a failure is only
    /// logged, and the result is always 1.
    int writeUsbFiles(const QString& folder, bool withWifi, const QString& dataPath);
    /// The files that lie beside the tree on a USB disk: the length of the head file that a card reads first,
    /// 512, or 0 when that could not be written. A failure of the others is only logged.
    int writeRkxxUsbFiles(const SendParam& param);

    // ---- Controller operations (link/ops)
    // Each blocks its caller, opens the transport for as long as it needs it, and on failure returns false
    // and leaves the reason in the error code. A receiver may be null.

    ConnectParam& getConnectParam() { return m_connect; }
    ErrorCode getErrorCode() const { return m_link.errorCode; }
    void setErrorCode(ErrorCode code) { m_link.errorCode = code; }
    QString getErrorText() const { return errorCodeText(m_link.errorCode); }
    /// Whether the last exchange got a well-formed reply, be it a refusal: the card is reachable.
    bool isReplyReceived() const { return m_link.replyReceived; }
    /// What the screen has learnt from its card, for a screen that takes its place before the same card.
    const LinkState& linkState() const { return m_link; }
    void setLinkState(const LinkState& link) { m_link = link; }

    // Exchange.cpp
    quint8 nextPacketId();
    /// Addresses \a request and gives it the next packet id.
    QByteArray buildFrame(const Request& request);
    bool sendRecv(const QByteArray& data, bool clearFirst, int expectedTotal,
                  const IoEntity::Sieve& sieve = {});
    /// A transport that has just been opened brings no late replies to what was sent before.
    void forgetSentPids() { m_link.sentPids.reset(); }
    /// One request and its checked reply over the open transport, with a second attempt when none arrives.
    bool exchange(const QByteArray& frame, int expectedPayload = 0);
    /// The usual way to run a command; older cards are asked for their version first.
    bool sendCommand(const Request& request, int expectedPayload = 0);
    bool sendShortCommand(CommandCode code, int expectedPayload = 0);
    QByteArray getReplyPayload() const;
    int getSendPackageSize() const;

    // Version.cpp
    bool cmdReadVersion(bool broadcast = false);
    bool cmdReadVersionEx(bool broadcast = false);
    bool cmdXRead(const QList<int>& keys);
    bool cmdXWrite(int key, const QString& value);
    /// Invalid when the card has not reported the key.
    QVariant getXData(int key) const { return m_link.xData.value(key); }
    const XData& getXDataMap() const { return m_link.xData; }
    void setXData(int key, const QVariant& value) { m_link.xData[key] = value; }
    bool isDeviceLocked() const;
    /// When the card accepts \a password, later flash writes carry it.
    bool unlockDevice(const QString& password);

    // Search.cpp
    /// Keeps the connection on which a card answered, and reads that card's configuration.
    bool searchPanel(ProgressReceiver* receiver);
    QString getSearchResultText(bool found) const;

    // Parameters.cpp; groups and items are made of ConfigGroup bits.
    bool cmdUpdateParam(int groups);
    bool cmdUpdateParamBin(int groups);
    bool cmdUpdateParamXml(int groups);
    bool cmdUpdateParamRk(int groups);
    bool cmdReadPanelCfg(int item);
    bool cmdReadParamBin(int item);
    bool cmdReadCfgXml(int item);
    bool cmdSetNetParam();
    bool cmdReadWifi();
    bool cmdSetWifi();
    bool cmdClearPanel();
    bool cmdResetParam();
    bool cmd17();
    bool cmd34();

    // TimeSync.cpp
    /// Sets the card's clock with one datagram, and leaves the transport and the error code alone.
    bool autoSyncTime(int panelId, bool broadcast);

    // HardwareSetup.cpp; types and items are made of FpgaItem bits.
    bool cmdEnterHwSetup();
    bool cmdExitHwSetup();
    bool cmdSetupRecvCard();
    bool cmdDetectRecvCard(bool withParams);
    bool cmdSetFpgaParam(const QJsonObject& object, int type);
    bool cmdReadFpgaParam(int item);
    bool readHwSetupParams();
    /// One step of the set-up wizard, in the form that the card speaks.
    bool cmdSmartSet(int step, const QVector<int>& values = {});
    bool cmdSmartSetParam(int step, const QVector<int>& values = {});
    bool cmdSmartSetFpgaParam(int step, const QVector<int>& values = {});
    bool cmdStartSmart(int length);
    bool cmdWriteSmart();
    bool cmdFinishSmart(bool ok, quint32 check, int length);
    /// Makes that entry of the module list the current module, and sends it.
    bool sendSmartScan(int index);

    // Resources.cpp
    bool cmdUpdateResourceList_RKxx();
    bool cmdReadResourceList_RKxx();
    bool hasCardResource(const QString& name) const;
    /// \a result becomes "E00:" and the card's answer, or "EFF:" and the error text.
    bool cmdInnerTest(const QString& text, QString& result);

    // SendRun.cpp
    /// Compiles the selected programs, and sends them or writes them to a USB disk.
    bool sendProgram(const SendParam& param);

    // FlashWrite.cpp
    bool sendFlashFile(ProgressReceiver* receiver, int base, const QString& path, qint64 headLength);
    bool cmdStartFlash(quint32 maxSize, quint32 dataLength);
    bool cmdWriteFlash(ProgressReceiver* receiver, int base, const QByteArray& data);
    bool cmdWriteFlashTcp(ProgressReceiver* receiver, int base, const QByteArray& data);
    /// With \a ok off, the error code stays that of the failure which made the transfer end. A tree card
    /// gets it over UDP, whatever the screen's transport.
    bool cmdFinishFlash(bool ok, quint32 checksum, qint64 dataLength);
    /// The number of bytes streamed over the open connection; 0 after a failure or a cancel.
    qint64 sendRawData(const QByteArray& data, SendContext& context);
    qint64 sendRawList(const ByteList& list, SendContext& context);

    // ReadBack.cpp
    /// Writes the project that the card keeps to \a path.
    bool readBackProject(ProgressReceiver* receiver, const QString& path);

    // Firmware.cpp
    bool updateFirmware(FirmwareObserver& observer, const QString& filePath, const QString& password,
                        const QByteArray& keyConstant = defaultFirmwareKey());

private:
    struct ContentNeeds
    {
        QVector<FontSet> fontSets;
        int temperKind = 0;
        QString resources;
    };

    LedScreen(const LedScreen&) = default;

    static Ipv4Address addressOf(const QString& text) { return {parseIpv4(text).value_or(0)}; }

    CardType m_cardType;
    CardConfig m_config;
    ConnectParam m_connect;
    QVector<ModuleConfig> m_modules;
    ContentNeeds m_needs;
    bool m_recvAdvancedChanged = false;

    // ---- The compiler's helpers

    // ---- The state and helpers of the controller operations

    bool readVersion(CommandCode code, bool broadcast);

    LinkState m_link;
};
