// The configuration that cards report as text: XML from folder-tree cards, JSON from RK cards, the Wi-Fi
// module's key texts and the set-up wizard's steps.

#include "screen/codec/ConfigXml.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/SmartStep.h"
#include "screen/codec/WifiText.h"
#include "support/FuzzInput.h"
#include "support/FuzzSeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const quint8 reader = input.takeByte();
    const CardType card(cardModels()[input.takeByte() % cardModels().size()].code);
    const int step = input.takeByte() % 40;
    const QByteArray text = input.rest();

    CardConfig config;
    switch (TextReader((reader & 0x7F) % int(TextReader::Count))) {
    case TextReader::ConfigXml:
        parseConfigXml(config, card, text);
        break;
    case TextReader::FpgaJson:
        parseFpgaJson(config, text, reader & 0x80 ? Sender::Card : Sender::Program);
        break;
    case TextReader::WifiText:
        parseWifiText(config.wifi, text);
        break;
    case TextReader::WifiReply:
        parseWifiReply(config, text);
        break;
    case TextReader::XmlStep:
        parseSmartStep(SmartStepForm::Xml, step, text);
        break;
    case TextReader::JsonStep:
    case TextReader::Count:
        parseSmartStep(SmartStepForm::Json, step, text);
        break;
    }
    return 0;
}
