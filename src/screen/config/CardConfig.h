#pragma once

// Everything that a controller card keeps besides its programs, as plain values. The codecs in screen/codec
// carry them to the card and back; docs/configuration.md tells what each value means to the card.

#include "link/wire/Ipv4.h"
#include "screen/card/CardType.h"
#include "screen/card/ScanTypes.h"
#include "screen/config/ModuleConfig.h"
#include "screen/config/RecvCardConfig.h"
#include "screen/config/Values.h"
#include "screen/config/WifiConfig.h"

#include <QSize>
#include <QString>

#include <array>

/// The parts of the configuration, as bits of the mask that commands and USB exports carry.
enum ConfigGroup {
    PanelGroup = 0x01,
    BrightnessGroup = 0x02,
    SleepGroup = 0x04,
    NetworkGroup = 0x08,
    TimeSyncGroup = 0x10,
    ModuleGroup = 0x20,
    /// Can only be read.
    CardInfoGroup = 0x40,
    TimeGroup = 0x8000,
    AllConfigGroups = 0x7F,
};

/// Who wrote a message, for the formats in which the card says more than the program, or less.
enum class Sender { Program, Card };

struct PanelConfig
{
    /// The card's own limits are narrower: see CardType::boundedScreenSize.
    Bounded<MinRkScreenSize.width(), MaxRkScreenSize.width()> width = 256;
    Bounded<MinRkScreenSize.height(), MaxRkScreenSize.height()> height = 32;
    Bounded<1, 3> colorType = 1;
    /// The bits of a colour channel on a full-colour card.
    Bounded<1, 8> grayScale = 6;
    Bounded<0, 5> rgbSequence = 0;
    quint8 panelId = 1;
    int defBaud = 57600;
    /// The scan frequency in MHz.
    double freq = 2.5;
    quint8 hideTime = 7;
    /// In percent.
    quint8 dutyCycle = 50;
    Bounded<0, 3> scanMode = 0;
    Bounded<0, 3> optimize = 0;

    // The wiring of the modules, for cards that take no ModuleConfig.
    /// A name from the scan-type table. It is a label: scan may have been set apart from it.
    QString scanType = "4.1";
    ScanParams scan;
    quint8 dataPolar = 0;
    quint8 oePolar = 0;
    quint8 no138 = 0;
    quint8 mirrorBit = 0;
    quint8 mirrorType = 0;
    quint16 userData1 = 0;
    quint16 userData2 = 0;

    QSize size() const { return {width, height}; }
    /// Such as "GRB".
    QString rgbSequenceText() const
    {
        static constexpr std::array Texts{"RGB", "GRB", "RBG", "BGR", "GBR", "BRG"};
        return Texts[rgbSequence];
    }
};

/// A span of the day, in minutes since midnight, and what holds during it.
struct DayPeriod
{
    /// Is set in start while the period is not in use.
    static constexpr quint16 Unused = 0x8000;

    quint16 start = Unused;
    quint16 end = Unused;
    quint8 value = 0;
};

enum BrightMode { BrightManual = 1, BrightTiming = 2, BrightAuto = 3 };

struct BrightnessConfig
{
    static constexpr quint8 MaxLevel = 15;
    static constexpr DayPeriod UnusedPeriod{DayPeriod::Unused, DayPeriod::Unused, MaxLevel};

    Bounded<BrightManual, BrightAuto> mode = BrightManual;
    /// The manual level; from the card, the level that it shows.
    quint8 value = MaxLevel;
    /// In automatic mode the first period's value is the sensor's sensitivity.
    std::array<DayPeriod, 6> periods{UnusedPeriod, UnusedPeriod, UnusedPeriod,
                                     UnusedPeriod, UnusedPeriod, UnusedPeriod};
};

enum SleepMode { SleepManual = 1, SleepTiming = 2 };

/// When the panel is switched off.
struct SleepConfig
{
    Bounded<SleepManual, SleepTiming> mode = SleepManual;
    /// Counts in manual mode.
    bool panelOn = true;
    std::array<DayPeriod, 4> periods;
};

struct LanConfig
{
    Ipv4Address localIp{ipv4(192, 168, 1, 252)};
    Ipv4Address subMask{ipv4(255, 255, 255, 0)};
    Ipv4Address gateway{ipv4(192, 168, 1, 1)};
    MacAddress mac;
    quint16 localPort = 5959;
    bool autoIp = false;
    /// Whether the card hands an address to the computer.
    bool dhcpToPc = false;
    /// The work type: whether the card calls the server of WanConfig.
    bool remote = false;
    quint8 update = 0;
    /// The address that the card reports it got by DHCP.
    Ipv4Address dhcpIp;

    /// A program that never read the card knows no MAC address, and must not wipe the card's.
    void keepMacOf(const LanConfig& previous)
    {
        if (mac.bytes == MacAddress().bytes)
            mac = previous.mac;
    }
};

/// How a card calls out to a server over the mobile network.
struct WanConfig
{
    FixedText<32> deviceName;
    FixedText<32> remoteAddr;
    quint16 remotePort = 5950;
    Ipv4Address dns;
    FixedText<8> apn{"CMNET"};
    /// In seconds.
    quint8 heartInterval = 30;
    bool lteEnabled = false;
    /// The device number that the card reports.
    FixedText<16> imei;
};

/// Lets a card set its clock from a time server.
struct TimeSyncConfig
{
    bool enabled = false;
    FixedText<64> server;
};

struct CardConfig
{
    /// The text by which the card tells itself from all others.
    QString cardId;
    PanelConfig panel;
    BrightnessConfig brightness;
    SleepConfig sleep;
    LanConfig lan;
    WanConfig wan;
    TimeSyncConfig timeSync;
    WifiConfig wifi;
    /// The module that the panel is built of.
    ModuleConfig module;
    FpgaParams fpga;
    RecvCardLayout recvCards;
};
