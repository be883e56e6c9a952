#include "screen/config/WifiConfig.h"

#include "model/Libstr.h"

#include <array>

QString WifiConfig::statusText() const
{
    static constexpr std::array<const char*, UnknownState + 1> Texts{
        QT_TRANSLATE_NOOP("Libstr", "Normal"),
        QT_TRANSLATE_NOOP("Libstr", "No AP found"),
        QT_TRANSLATE_NOOP("Libstr", "Incorrect password"),
        QT_TRANSLATE_NOOP("Libstr", "Connecting..."),
        QT_TRANSLATE_NOOP("Libstr", "Failed to connect to AP"),
        QT_TRANSLATE_NOOP("Libstr", "Domain name resolution error"),
        QT_TRANSLATE_NOOP("Libstr", "Connecting to server..."),
        QT_TRANSLATE_NOOP("Libstr", "Network anomaly"),
        QT_TRANSLATE_NOOP("Libstr", "Iinsufficient memory"),
        QT_TRANSLATE_NOOP("Libstr", "Unknown"),
    };
    return Libstr::tr(Texts[state >= 0 && state < UnknownState ? state : UnknownState]);
}
