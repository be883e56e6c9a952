#include "support/ScreenSettings.h"

#include "support/Printers.h"

#include <QDebug>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Setting
{
    SettingKind kind;
    const char* name;
    std::function<void(LedScreen&)> change;
    std::function<QString(const LedScreen&)> read;
};

template <typename... Values>
QString shown(const Values&... values)
{
    QString text;
    (QDebug(&text) << ... << values);
    return text;
}

#define SETTING(kind, change, ...)                                                                           \
    Setting                                                                                                  \
    {                                                                                                        \
        kind, #change, [](LedScreen& s) { change; }, [](const LedScreen& s) { return shown(__VA_ARGS__); }   \
    }
#define PLAIN(kind, Name, ...) SETTING(kind, s.set##Name(__VA_ARGS__), s.get##Name())

const std::vector<Setting> Settings{
    PLAIN(PanelSettings, Width, 10240),
    PLAIN(PanelSettings, Height, 1024),
    PLAIN(PanelSettings, ColorType, 3),
    PLAIN(PanelSettings, GrayScale, 8),
    PLAIN(PanelSettings, RgbSequence, 5),
    PLAIN(PanelSettings, PanelId, 255),
    PLAIN(PanelSettings, DefBaud, 115200),
    PLAIN(PanelSettings, Freq, 4.5),
    PLAIN(PanelSettings, HideTime, 63),
    PLAIN(PanelSettings, DutyCycle, 95),
    PLAIN(PanelSettings, ScanMode, 3),
    PLAIN(PanelSettings, Optimize, 2),

    PLAIN(WiringSettings, ScanType, "1.15"),
    SETTING(WiringSettings, s.setScanParams({12, 127, 16, 0}), s.getScanParams().scan, s.getScanParams().bit,
            s.getScanParams().fold, s.getScanParams().foldMode),
    PLAIN(WiringSettings, DataPolar, 1),
    PLAIN(WiringSettings, OePolar, 3),
    PLAIN(WiringSettings, No138, 4),
    PLAIN(WiringSettings, MirrorBit, 2),
    PLAIN(WiringSettings, MirrorType, 5),
    PLAIN(WiringSettings, UserData1, 9999),
    PLAIN(WiringSettings, UserData2, 1234),

    SETTING(BrightnessSettings, s.setBrightManual(4), s.getBrightValue()),
    SETTING(BrightnessSettings, s.setBrightAuto(24), s.getBrightMode(), s.getBrightItemValue(0)),
    SETTING(BrightnessSettings, s.setBrightItemStart(5, 0x8000 | 600), s.getBrightItemStart(5)),
    SETTING(BrightnessSettings, s.setBrightItemEnd(5, 700), s.getBrightItemEnd(5)),
    SETTING(BrightnessSettings, s.setBrightItemValue(5, 3), s.getBrightItemValue(5)),

    SETTING(SleepSettings, s.setSleepManual(false), s.getConfig().sleep.panelOn),
    PLAIN(SleepSettings, SleepMode, SleepTiming),
    SETTING(SleepSettings, s.setSleepItemStart(0, 1380), s.getSleepItemStart(0)),
    SETTING(SleepSettings, s.setSleepItemEnd(3, 419), s.getSleepItemEnd(3)),
    SETTING(SleepSettings, s.setSleepItemValue(3, 1), s.getSleepItemValue(3)),

    SETTING(LanSettings, s.setLocalIp("010.1.2.3"), s.getLocalIpText()),
    SETTING(LanSettings, s.setSubMask("255.255.0.0"), s.getSubMaskText()),
    SETTING(LanSettings, s.setGateway("10.1.0.1"), s.getGatewayText()),
    PLAIN(LanSettings, LocalMacText, "02:1A:2b:3c:4d:ff"),
    PLAIN(LanSettings, LocalPort, 6001),
    SETTING(LanSettings, s.setAutoIp(true), s.isAutoIp()),
    SETTING(LanSettings, s.setDhcpToPc(true), s.isDhcpToPc()),
    PLAIN(LanSettings, WorkType, 7),
    SETTING(LanSettings, s.setUpdateFlag(9), s.getConfig().lan.update),

    PLAIN(WanSettings, DeviceName, "Café <北> & more than fits the field"),
    PLAIN(WanSettings, RemoteAddr, "signs.example.org"),
    PLAIN(WanSettings, RemotePort, 7002),
    SETTING(WanSettings, s.setDns("10.0.0.53"), s.getDnsText()),
    PLAIN(WanSettings, Apn, "UNINET"),
    PLAIN(WanSettings, HeartInterval, 255),
    SETTING(WanSettings, s.setLteEnabled(true), s.isLteEnabled()),

    PLAIN(WifiSettings, WifiMode, WifiStation),
    PLAIN(WifiSettings, WifiApSsid, "Shop sign"),
    PLAIN(WifiSettings, WifiRouterSsid, "办公室"),
    PLAIN(WifiSettings, WifiDhcp, 0),
    PLAIN(WifiSettings, WifiLocalIp, "10.2.0.9"),
    PLAIN(WifiSettings, WifiSubMask, "255.0.0.0"),
    PLAIN(WifiSettings, WifiGateway, "10.2.0.1"),

    PLAIN(FpgaSettings, FpgaRefresh, 1200),
    PLAIN(FpgaSettings, FpgaRefreshMul, 4),
    PLAIN(FpgaSettings, FpgaGrayLevel, 65536),
    PLAIN(FpgaSettings, FpgaLuminanceLevel, 2),
    PLAIN(FpgaSettings, FpgaClockFrequency, 9),
    PLAIN(FpgaSettings, FpgaPriorityMode, 1),
    PLAIN(FpgaSettings, FpgaRgbGroupType, 0),
    PLAIN(FpgaSettings, FpgaGamma, 2.6),
    PLAIN(FpgaSettings, FpgaRedCorrection, 70),
    PLAIN(FpgaSettings, FpgaGreenCorrection, 80),
    PLAIN(FpgaSettings, FpgaBlueCorrection, 90),
    PLAIN(FpgaSettings, FpgaDutyCycle, 1),
    PLAIN(FpgaSettings, FpgaPhase, 3),
    PLAIN(FpgaSettings, FpgaAfterglowPolarity, 1),
    PLAIN(FpgaSettings, FpgaOutputMode, 4),
    PLAIN(FpgaSettings, FpgaLineBlank, 2000),

    PLAIN(LayoutSettings, RecvCardRows, 2),
    PLAIN(LayoutSettings, RecvCardCols, 3),
    PLAIN(LayoutSettings, RecvCardPos, {0, 1, 2, 65538, 65537, 65536}),
    PLAIN(LayoutSettings, RecvColWidths, {128, 192, 64}),
    PLAIN(LayoutSettings, RecvRowHeights, {48, 16}),
    PLAIN(LayoutSettings, RecvCardMaxWidth, 192),
    PLAIN(LayoutSettings, RecvCardMaxHeight, 48),

    PLAIN(ConnectionSettings, IoType, IoTypeSerial),
    SETTING(ConnectionSettings, s.setCardAddress("127.0.0.9", 6000), s.getCardIp(), s.getUdpPort()),
    SETTING(ConnectionSettings, s.setCommPort("ttyUSB1", 9600), s.getCommPort(), s.getCommBaudRate()),
    PLAIN(ConnectionSettings, ScreenId, 0),
    PLAIN(ConnectionSettings, Timeout, 2500),
};

} // namespace

void changeAllSettings(LedScreen& screen)
{
    for (const Setting& setting : Settings) {
        const QString before = setting.read(screen);
        setting.change(screen);
        EXPECT_NE(setting.read(screen), before) << setting.name;
    }
}

void expectCarried(const LedScreen& copy, int kinds)
{
    const LedScreen untouched;
    LedScreen changed;
    changeAllSettings(changed);
    for (const Setting& setting : Settings)
        EXPECT_EQ(setting.read(copy), setting.read(setting.kind & kinds ? changed : untouched))
            << setting.name;
}

CardConfig changedConfig()
{
    LedScreen screen;
    changeAllSettings(screen);
    return screen.getConfig();
}

void expectCarried(const CardConfig& copy, int kinds)
{
    LedScreen screen;
    screen.setConfig(copy);
    expectCarried(screen, kinds);
}
