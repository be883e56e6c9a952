#include "screen/card/CardType.h"

#include <algorithm>
#include <array>

namespace {

constexpr quint16 DefaultStandardCard = 0x6400;
constexpr quint16 DefaultRjvCard = 0xA001;
constexpr quint16 DefaultRzCard = 0xA100;
constexpr quint16 DefaultRkxxCard = 0x9500;
constexpr quint16 ScramblingRjvCard = 0xA001;

constexpr std::array<quint16, 8> ClocklessCards{0x6200, 0x6201, 0x6202, 0x6203,
                                                0x6204, 0x8000, 0x8002, 0x800B};
constexpr std::array<quint16, 8> SmallPacketCards{0x6204, 0x800A, 0x800B, 0x8200,
                                                  0x8202, 0x820A, 0x820B, 0x820E};

// The high bits of the rom type and of the major version are no part of the number.
constexpr quint8 LowNibble = 0x0F;

bool isListed(const std::array<quint16, 8>& codes, quint16 code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const CardModel& modelOf(quint16 code)
{
    static constexpr CardModel Unknown{0, 0, "Unknown", 0};
    const QVector<CardModel>& models = cardModels();
    const auto found = std::find_if(models.begin(), models.end(),
                                    [code](const CardModel& model) { return model.code == code; });
    return found == models.end() ? Unknown : *found;
}

quint16 defaultCodeOf(CardClass cardClass)
{
    switch (cardClass) {
    case CardClass::Rjv:
        return DefaultRjvCard;
    case CardClass::Rz:
        return DefaultRzCard;
    case CardClass::Rkxx:
        return DefaultRkxxCard;
    case CardClass::Standard:
        break;
    }
    return DefaultStandardCard;
}

} // namespace

const QVector<CardModel>& cardModels()
{
    constexpr quint32 Usb = CardModel::Usb;
    constexpr quint32 Net = CardModel::NetSetup;
    constexpr quint32 Gprs = CardModel::Gprs;
    constexpr quint32 Wifi = CardModel::Wifi;
    // clang-format off
    static const QVector<CardModel> models{
        {1, 0x6200, "QZ-K30",  0},
        {5, 0x6204, "QZ-K34",  Usb},
        {1, 0x6300, "QZ-K31",  Usb},
        {2, 0x6400, "QZ-N30",  Usb | Net},
        {3, 0x6500, "QZ-W30",  Usb | Wifi},
        {4, 0x6600, "QZ-G30",  Usb | Net | Gprs},
        {5, 0x8000, "QZ-D30",  Usb},
        {5, 0x8001, "QZ-N35",  Usb | Net},
        {5, 0x800A, "QZ-W35",  Usb | Wifi},
        {6, 0x8100, "QZ-V36",  Usb | Net},
        {6, 0x8101, "QZ-W36",  Usb | Wifi},
        {6, 0x8200, "QZ-PH6",  Usb | Net},
        {8, 0x9500, "QZ-RN1",  Usb | Net},
        {8, 0x9501, "QZ-RY1",  Usb | Net | Wifi},
        {8, 0x9600, "QZ-RD1",  Usb | Net},
        {8, 0x9700, "QZ-RK1",  Usb | Net},
        {7, 0xA000, "QZ-RJV0", Usb | Net},
        {7, 0xA001, "QZ-RJV1", Usb | Net},
        {7, 0xA100, "QZ-RZ1",  Usb | Net},
        {7, 0xA200, "QZ-RZ2",  Usb | Wifi},
    };
    // clang-format on
    return models;
}

CardType::CardType()
    : CardType(CardClass::Standard)
{
}

CardType::CardType(quint16 code)
    : m_code(code)
    , m_cardType(code >> 8)
    , m_romType(code & 0xFF)
{
}

CardType::CardType(CardClass cardClass)
    : CardType(defaultCodeOf(cardClass))
{
}

void CardType::setVersion(quint8 cardType, quint8 romType, quint8 major, quint8 minor, quint8 build)
{
    m_code = cardType << 8 | (romType & LowNibble);
    m_cardType = cardType;
    m_romType = romType;
    m_major = major;
    m_minor = minor;
    m_build = build;
}

bool CardType::isKnown() const
{
    return modelOf(m_code).kind != 0;
}

QString CardType::getName() const
{
    return QString::fromLatin1(modelOf(m_code).name);
}

QString CardType::getVersionText() const
{
    return QString("%1.%2.%3").arg(m_major & LowNibble).arg(m_minor).arg(m_build);
}

QString CardType::toString() const
{
    const auto hex = [](quint8 byte) { return QString("%1").arg(byte, 2, 16, QChar('0')).toUpper(); };
    return QString("%1(%2%3) %4").arg(getName(), hex(m_cardType), hex(m_romType), getVersionText());
}

CardClass CardType::getCardClass() const
{
    if (isRjvSeries())
        return CardClass::Rjv;
    if (isRzSeries())
        return CardClass::Rz;
    return isRkxx() ? CardClass::Rkxx : CardClass::Standard;
}

bool CardType::isKind5() const
{
    return modelOf(m_code).kind == 5;
}

bool CardType::isKind6() const
{
    return modelOf(m_code).kind == 6;
}

bool CardType::isSmallPacketCard() const
{
    return isListed(SmallPacketCards, m_code);
}

bool CardType::isCmdScrambled() const
{
    return !isRjvSeries() || m_code == ScramblingRjvCard;
}

bool CardType::hasClock() const
{
    return !isListed(ClocklessCards, m_code);
}

QSize CardType::boundedScreenSize(const QSize& size) const
{
    return isRkSeries() ? size.expandedTo(MinRkScreenSize).boundedTo(MaxRkScreenSize)
                        : size.expandedTo(MinScreenSize).boundedTo(MaxScreenSize);
}

bool CardType::has(CardModel::Capability capability) const
{
    return modelOf(m_code).capabilities & capability;
}
