#include "screen/config/ModuleConfig.h"

#include <QStringList>

#include <algorithm>

namespace {

QString rowByRowChain(int places)
{
    QStringList numbers;
    for (int number = 1; number <= places; ++number)
        numbers.append(QString::number(number, 16));
    return numbers.join(',');
}

} // namespace

ModuleConfig::ModuleConfig()
{
    static const QString DefaultChain = rowByRowChain(moduleWidth * moduleHeight);
    scanCfg = DefaultChain;
    setName("1/16, 16x16");
}

ModuleConfig ModuleConfig::blank()
{
    ModuleConfig module;
    module.scanCfg.clear();
    module.setName({});
    return module;
}

const QString& ModuleConfig::name(const QString& language) const
{
    return language == "zh_chs" ? description : language == "zh_cht" ? descriptionCht : descriptionEnu;
}

void ModuleConfig::setName(const QString& name)
{
    description = descriptionEnu = descriptionCht = name;
}

bool ModuleConfig::isLocusSound() const
{
    const int size = pointLocus.size();
    const bool isComplete = size == 0 || size == moduleWidth * moduleHeight
                            || size == (moduleWidth + nullPointCount) * moduleHeight;
    return isComplete && std::all_of(pointLocus.begin(), pointLocus.end(), [this](quint16 locus) {
               return (locus & 0xFF) < moduleWidth && (locus >> 8) < moduleHeight;
           });
}
