#include "screen/codec/ScreenXml.h"

#include "link/wire/ConnectParam.h"
#include "model/LibConfig.h"
#include "screen/codec/ConfigSections.h"
#include "screen/codec/FpgaKeys.h"

namespace {

struct Screen
{
    CardType& card;
    ConnectParam& connection;
    CardConfig& config;
};

void layOutCard(XmlFields& fields, const Screen& screen)
{
    quint16 code = screen.card.getCode();
    fields.field("code", code);
    screen.card = CardType(code);
}

void layOutConnection(XmlFields& fields, const Screen& screen)
{
    ConnectParam& connection = screen.connection;
    Bounded<IoTypeUdp, IoTypeSerial> ioType = connection.getIoType();
    int panelId = connection.getPanelId();
    int timeout = connection.getTimeout();
    Ipv4Address cardIp{connection.getCardIp()};
    quint16 port = connection.getPort();
    QString portName = connection.getPortName();
    int baud = connection.getBaud();

    fields.field("iotype", ioType);
    fields.field("panelid", panelId);
    fields.field("timeout", timeout);
    fields.field("cardip", cardIp);
    fields.field("port", port);
    fields.field("portname", portName);
    fields.field("baud", baud);
    if (!fields.isReading())
        return;

    connection.setIoType(ioType);
    connection.setPanelId(panelId);
    connection.setTimeout(timeout);
    connection.setCardIpValue(cardIp.value);
    connection.setPort(port);
    connection.setSerial(portName, baud);
}

void layOutWifi(XmlFields& fields, const Screen& screen)
{
    WifiConfig& wifi = screen.config.wifi;
    fields.field("mode", wifi.mode);
    fields.field("apssid", wifi.apSsid);
    fields.field("routerssid", wifi.routerSsid);
    fields.field("dhcp", wifi.dhcp);
    fields.field("localip", wifi.localIp);
    fields.field("submask", wifi.subMask);
    fields.field("gateway", wifi.gateway);
}

void layOutRecvCards(XmlFields& fields, const Screen& screen)
{
    layOutFpgaBasic(fields, screen.config.fpga);
    layOutFpgaAdvanced(fields, screen.config.fpga);

    RecvCardLayout& layout = screen.config.recvCards;
    layOutRecvCardGrid(fields, layout);
    fields.field("RecvCardType", layout.cardType);
    fields.field("ColWidths", layout.columnWidths);
    fields.field("RowHeights", layout.rowHeights);
    fields.field("MaxWidth", layout.maxWidth);
    fields.field("MaxHeight", layout.maxHeight);
    fields.field("Versions", layout.versions);
}

struct OwnSection
{
    const char* tag;
    void (*layOut)(XmlFields& fields, const Screen& screen);
};

// The card comes first, since it decides which sizes the panel may have.
constexpr std::array<OwnSection, 4> OwnSections{{
    {"card", layOutCard},
    {"connection", layOutConnection},
    {"wificfg", layOutWifi},
    {"recvcardcfg", layOutRecvCards},
}};

/// The tags of the malformed values; nothing when \a field is no section.
std::optional<QStringList> readSection(const QDomElement& field, const Screen& screen)
{
    if (const ConfigSection* section = findConfigSection(field.tagName()))
        return section->read(field, screen.config);

    for (const OwnSection& section : OwnSections) {
        if (field.tagName() == section.tag) {
            XmlFields fields(field, XmlFields::Reading);
            section.layOut(fields, screen);
            return fields.faults();
        }
    }
    return std::nullopt;
}

} // namespace

void writeScreenFields(QDomElement& screen, CardType card, ConnectParam connection, CardConfig config)
{
    for (const OwnSection& section : OwnSections) {
        XmlFields fields(xmlAppendElement(screen, section.tag), XmlFields::Writing);
        section.layOut(fields, {card, connection, config});
    }
    for (const ConfigSection& section : configSections())
        section.write(screen, config, CardReports | PointTables);
}

bool readScreenField(const QDomElement& field, CardType& card, ConnectParam& connection, CardConfig& config)
{
    const std::optional<QStringList> faults = readSection(field, {card, connection, config});
    if (faults && !faults->isEmpty()) {
        libLog(LogWarning,
               QString("ignored the malformed %1 of a screen's %2").arg(faults->join(", "), field.tagName()));
    }
    return faults.has_value();
}
