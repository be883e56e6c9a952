#include "card/ModelOption.h"

namespace card {

std::optional<CardType> modelByName(const QString& text)
{
    for (const CardModel& model : cardModels()) {
        if (text.compare(QLatin1String(model.name), Qt::CaseInsensitive) == 0
            || text.toUInt(nullptr, 16) == model.code)
            return CardType(model.code);
    }
    return std::nullopt;
}

QString modelList()
{
    QString list = "Models:";
    for (const CardModel& model : cardModels()) {
        const CardType type(model.code);
        const char* data = type.isRkxx()            ? "folder tree"
                           : type.isFullColorCard() ? "full colour"
                                                    : "one bit a channel";
        list += QString::asprintf("\n  %04X  %-8s %s%s%s", model.code, model.name, data,
                                  type.hasWifi() ? ", Wi-Fi" : "", type.hasGprs() ? ", GPRS" : "");
    }
    return list;
}

} // namespace card
