// "LED.QZR", which a card writes to whatever USB disk is put into it.

#include "screen/codec/ParamFile.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CardConfig config;
    readParamFile(config, FuzzInput(data, size).rest());
    return 0;
}
