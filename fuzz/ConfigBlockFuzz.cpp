// The binary configuration blocks that cards report, for every family of card that reads them.

#include "screen/codec/ParamBlocks.h"
#include "screen/codec/SmartModuleBlock.h"
#include "screen/codec/SmartStep.h"
#include "support/FuzzInput.h"
#include "support/FuzzSeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const quint8 reader = input.takeByte();
    const CardType card(cardModels()[input.takeByte() % cardModels().size()].code);
    const int groups = input.takeByte() & AllConfigGroups;
    const QByteArray block = input.rest();

    CardConfig config;
    switch (BlockReader(reader % int(BlockReader::Count))) {
    case BlockReader::Param:
        readParamBlock(config, card, block, groups);
        break;
    case BlockReader::ParamPayload:
        readParamPayload(config, card, block, groups);
        break;
    case BlockReader::Sleep:
        readSleepBlock(config, block);
        break;
    case BlockReader::Net:
        readNetBlock(config, block);
        break;
    case BlockReader::ExtParam:
        setExtParamBlock(config, block);
        break;
    case BlockReader::SmartModule:
        readSmartModuleBlock(block);
        break;
    case BlockReader::SmartStep:
    case BlockReader::Count:
        parseSmartStep(SmartStepForm::Record, groups, block);
        break;
    }
    return 0;
}
