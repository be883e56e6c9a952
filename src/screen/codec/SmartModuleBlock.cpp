#include "screen/codec/SmartModuleBlock.h"

#include "model/LibConfig.h"
#include "screen/codec/BlockFields.h"

#include <QVector>

namespace {

constexpr int LocusOffset = 512;

void layOutModule(BlockFields& fields, ModuleConfig& module)
{
    using namespace ModuleRecord;
    fields.u8(Color, module.color);
    fields.u8(RgbSequence, module.rgbSequence);
    fields.u8(Width, module.moduleWidth);
    fields.u8(Height, module.moduleHeight);
    fields.u8(PhyHeight, module.modulePhyHeight);
    fields.u8(LineCount, module.lineCount);
    fields.u8(NullPointCount, module.nullPointCount);
    fields.u8(NullPointNum, module.nullPointNum);
    fields.u8(DataPolar, module.dataPolar);
    fields.u8(OePolar, module.oePolar);
    fields.u8(Own138, module.own138);
    fields.mark(Finished, 1);
    int groupPoints = module.scanGroupPoints();
    fields.u16(ScanGroupPoints, groupPoints);

    const int places = module.pointLocus.size();
    for (int place = 0; place < places; ++place) {
        quint16& locus = module.pointLocus[place];
        quint8 row = locus >> 8;
        quint8 column = locus & 0xFF;
        fields.u8(LocusOffset + place, row);
        fields.u8(LocusOffset + places + place, column);
        locus = ModuleConfig::locusOf(column, row);
    }
}

} // namespace

QByteArray writeSmartModuleBlock(const ModuleConfig& module)
{
    BlockFields fields(LocusOffset + 2 * module.pointLocus.size());
    ModuleConfig written = module;
    layOutModule(fields, written);
    return fields.block();
}

std::optional<ModuleConfig> readSmartModuleBlock(const QByteArray& block)
{
    const int tableSize = block.size() - LocusOffset;
    if (tableSize >= 0 && tableSize % 2 == 0) {
        ModuleConfig module = ModuleConfig::blank();
        module.pointLocus = QVector<quint16>(tableSize / 2).toList();
        BlockFields fields(block);
        layOutModule(fields, module);
        module.scan = module.moduleHeight / module.lineCount;
        if (fields.isSound() && module.isLocusSound())
            return module;
    }
    libLogFormat(LogError, "ERROR: a module block of %d bytes is garbled", block.size());
    return std::nullopt;
}
