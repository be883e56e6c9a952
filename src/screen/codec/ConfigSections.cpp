#include "screen/codec/ConfigSections.h"

namespace {

constexpr int Hexadecimal = 16;

template <std::size_t Count>
void layOutPeriods(XmlFields& fields, std::array<DayPeriod, Count>& periods)
{
    for (std::size_t index = 0; index < Count; ++index) {
        DayPeriod& period = periods[index];
        std::array<quint16, 3> numbers{period.start, period.end, period.value};
        const QString tag = QString("item%1").arg(index);
        fields.field(tag, numbers);
        period.start = numbers[0];
        period.end = numbers[1];
        if (!assignNumber(period.value, numbers[2]))
            fields.addFault(tag);
    }
}

void layOutPanel(XmlFields& fields, CardConfig& config, int)
{
    PanelConfig& panel = config.panel;
    fields.field("width", panel.width);
    fields.field("height", panel.height);
    fields.field("colortype", panel.colorType);
    fields.field("grayscale", panel.grayScale);
    fields.field("rgbsequ", panel.rgbSequence);
    fields.field("panelid", panel.panelId);
    fields.field("defbaud", panel.defBaud);
    fields.field("freq", panel.freq);
    fields.field("hidetime", panel.hideTime);
    fields.field("clkpwm", panel.dutyCycle);
    fields.field("scanmode", panel.scanMode);
    fields.field("optimize", panel.optimize);
    fields.field("scantype", panel.scanType);
    fields.field("scan", panel.scan.scan);
    fields.field("scanbit", panel.scan.bit);
    fields.field("fold", panel.scan.fold);
    fields.field("foldmode", panel.scan.foldMode);
    fields.field("datapolar", panel.dataPolar);
    fields.field("oepolar", panel.oePolar);
    fields.field("no138", panel.no138);
    fields.field("mirrorbit", panel.mirrorBit);
    fields.field("mirrortype", panel.mirrorType);
    fields.field("userdata1", panel.userData1);
    fields.field("userdata2", panel.userData2);
}

void layOutBrightness(XmlFields& fields, CardConfig& config, int)
{
    fields.field("mode", config.brightness.mode);
    fields.field("value", config.brightness.value);
    layOutPeriods(fields, config.brightness.periods);
}

void layOutSleep(XmlFields& fields, CardConfig& config, int)
{
    fields.field("mode", config.sleep.mode);
    fields.field("state", config.sleep.panelOn);
    layOutPeriods(fields, config.sleep.periods);
}

void layOutLan(XmlFields& fields, CardConfig& config, int extras)
{
    LanConfig& lan = config.lan;
    fields.field("localip", lan.localIp);
    fields.field("submask", lan.subMask);
    fields.field("gateway", lan.gateway);
    fields.field("localmac", lan.mac);
    fields.field("localport", lan.localPort);
    fields.field("autoip", lan.autoIp);
    fields.field("dhcptopc", lan.dhcpToPc);
    fields.field("worktype", lan.remote);
    fields.field("update", lan.update);
    if (extras & CardReports)
        fields.field("dhcpip", lan.dhcpIp);
}

void layOutWan(XmlFields& fields, CardConfig& config, int extras)
{
    WanConfig& wan = config.wan;
    fields.field("devicename", wan.deviceName);
    fields.field("remoteaddr", wan.remoteAddr);
    fields.field("remoteport", wan.remotePort);
    fields.field("dns", wan.dns);
    fields.field("apn", wan.apn);
    fields.field("heartinterval", wan.heartInterval);
    fields.field("lteenable", wan.lteEnabled);
    if (extras & CardReports)
        fields.field("imei", wan.imei);
}

void layOutTimeSync(XmlFields& fields, CardConfig& config, int)
{
    fields.field("enable", config.timeSync.enabled);
    fields.field("server", config.timeSync.server);
}

void layOutModule(XmlFields& fields, CardConfig& config, int extras)
{
    // Half of one module and half of another would be no module, so nothing of the old one is kept.
    ModuleConfig& module = config.module;
    if (fields.isReading())
        module = ModuleConfig::blank();

    fields.field("sysdefid", module.sysDefId);
    fields.field("description", module.description);
    fields.field("description_enu", module.descriptionEnu);
    fields.field("description_cht", module.descriptionCht);
    fields.field("color", module.color);
    fields.field("rgbsequ", module.rgbSequence);
    fields.field("modulewidth", module.moduleWidth);
    fields.field("moduleheight", module.moduleHeight);
    fields.field("modulephyheight", module.modulePhyHeight);
    fields.field("linecnt", module.lineCount);
    fields.field("nullpointcnt", module.nullPointCount);
    fields.field("nullpointnum", module.nullPointNum);
    fields.field("datapolar", module.dataPolar);
    fields.field("oepolar", module.oePolar);
    fields.field("own138", module.own138);
    fields.field("chiptype", module.chipType);
    fields.field("specialscan", module.specialScan);
    fields.field("colorchannel", module.colorChannel);
    fields.field("scan", module.scan);
    if (!(extras & PointTables))
        return;

    fields.field("scancfg", module.scanCfg);
    fields.field("pointlocus", module.pointLocus, Hexadecimal);
    module.scanCfg = module.scanCfg.simplified().remove(' ');
    if (!module.isLocusSound()) {
        fields.addFault("pointlocus");
        module.pointLocus.clear();
    }
}

void layOutCardInfo(XmlFields& fields, CardConfig& config, int)
{
    fields.field("cardid", config.cardId);
}

} // namespace

void ConfigSection::write(QDomElement& parent, CardConfig config, int extras) const
{
    XmlFields fields(xmlAppendElement(parent, tag), XmlFields::Writing);
    layOut(fields, config, extras);
}

QStringList ConfigSection::read(const QDomElement& element, CardConfig& config) const
{
    XmlFields fields(element, XmlFields::Reading);
    layOut(fields, config, CardReports | PointTables);
    return fields.faults();
}

const QVector<ConfigSection>& configSections()
{
    static const QVector<ConfigSection> sections{
        {"panelcfg", PanelGroup, layOutPanel},    {"lightercfg", BrightnessGroup, layOutBrightness},
        {"sleepcfg", SleepGroup, layOutSleep},    {"lancfg", NetworkGroup, layOutLan},
        {"wancfg", NetworkGroup, layOutWan},      {"nettimesync", TimeSyncGroup, layOutTimeSync},
        {"modulecfg", ModuleGroup, layOutModule}, {"cardinfo", CardInfoGroup, layOutCardInfo},
    };
    return sections;
}

const ConfigSection* findConfigSection(const QString& tag)
{
    for (const ConfigSection& section : configSections()) {
        if (tag == section.tag)
            return &section;
    }
    return nullptr;
}
