#include "card/CardState.h"

#include "link/wire/Protocol.h"

namespace card {

CardState::CardState(const CardType& model)
    : model(model)
    , numbers{{XDataFlags, 0}, {XDataTypes, 0x0101}, {XDataMinSoftware, 0}, {XDataUserNumber, 0}}
    , deviceText("Simulated card")
{
    const QString serialNumber = QString::number(model.getCode(), 16).toUpper();
    config.cardId = "SIM" + serialNumber;
    config.lan.mac = {0x02, 0x4C, 0x4D, 0x54, model.getCardTypeByte(), model.getRomTypeByte()};
    if (model.isFullColorCard())
        config.panel.colorType = 3;
    if (model.hasGprs())
        config.wan.imei = "00000000000" + serialNumber;
    if (model.hasWifi()) {
        config.wifi.apSsid = "Lumetra-" + serialNumber;
        config.wifi.apPassword = "sign" + serialNumber;
        config.wifi.version = 3;
        config.wifi.state = 0;
        config.wifi.tcpServer = true;
    }
}

} // namespace card
