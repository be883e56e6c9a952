#pragma once

#include "model/CardFamily.h"

#include <QSize>
#include <QString>
#include <QVector>

inline constexpr CardFamily RnyCards{0x9500, 0x95FF};
inline constexpr CardFamily RdCards{0x9600, 0x96FF};
/// Sending cards that drive their modules through receiving cards.
inline constexpr CardFamily RkCards{0x9700, 0x97FF};

/// The sizes that a screen can have, unless its card is of the RK series.
inline constexpr QSize MinScreenSize{32, 8};
inline constexpr QSize MaxScreenSize{10240, 1024};
inline constexpr QSize MinRkScreenSize{2, 2};
inline constexpr QSize MaxRkScreenSize{65000, 65000};

/// Tells which form of card data a card plays. The numbers travel to the card.
enum class CardClass { Standard = 1, Rjv = 2, Rz = 3, Rkxx = 4 };

/// A row of the table of known controller cards.
struct CardModel
{
    enum Capability : quint32 { Usb = 1 << 0, NetSetup = 1 << 3, Gprs = 1 << 8, Wifi = 1 << 16 };

    /// The generation of the card's processor.
    int kind;
    quint16 code;
    const char* name;
    quint32 capabilities;
};

const QVector<CardModel>& cardModels();

/// The model and firmware version of a screen's controller card, and what follows from them.
class CardType
{
public:
    /// The card of a new screen.
    CardType();
    explicit CardType(quint16 code);
    /// The default model of the class.
    explicit CardType(CardClass cardClass);

    /// Takes the five bytes of a card's version reply.
    void setVersion(quint8 cardType, quint8 romType, quint8 major, quint8 minor, quint8 build);
    quint8 getCardTypeByte() const { return m_cardType; }
    quint8 getRomTypeByte() const { return m_romType; }
    quint16 getCode() const { return m_code; }
    /// Whether the model table has the code.
    bool isKnown() const;
    /// "Unknown" for a code that the model table lacks.
    QString getName() const;
    /// Such as "1.4.12".
    QString getVersionText() const;
    /// Such as "QZ-N30(6400) 1.4.12".
    QString toString() const;

    CardClass getCardClass() const;
    bool isFullColorCard() const { return FullColorCards.contains(m_code); }
    bool isRkxx() const { return RkxxCards.contains(m_code); }
    bool isRnySeries() const { return RnyCards.contains(m_code); }
    bool isRdSeries() const { return RdCards.contains(m_code); }
    bool isRkSeries() const { return RkCards.contains(m_code); }
    bool isRjvRzFamily() const { return RjvRzCards.contains(m_code); }
    bool isRjvSeries() const { return RjvCards.contains(m_code); }
    bool isRzSeries() const { return RzCards.contains(m_code); }

    bool isKind5() const;
    bool isKind6() const;
    /// Whether datagrams to the card stay short although its kind takes long ones.
    bool isSmallPacketCard() const;
    bool isCmdScrambled() const;
    /// Whether the set-up wizard talks to the card in XML or binary records, and not in JSON.
    bool usesSmartSetXml() const { return isRnySeries() || isRdSeries() || isRzSeries(); }

    bool hasClock() const;
    bool hasUsb() const { return has(CardModel::Usb); }
    bool hasGprs() const { return has(CardModel::Gprs); }
    bool hasWifi() const { return has(CardModel::Wifi); }
    bool supportsInnerNetSetup() const { return has(CardModel::NetSetup); }

    /// The size nearest to \a size that the card can drive.
    QSize boundedScreenSize(const QSize& size) const;

private:
    bool has(CardModel::Capability capability) const;

    quint16 m_code;
    quint8 m_cardType;
    quint8 m_romType;
    quint8 m_major = 0;
    quint8 m_minor = 0;
    quint8 m_build = 0;
};
