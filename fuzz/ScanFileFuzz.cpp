// ".qzscan" files, which users swap with each other and with module makers.

#include "screen/codec/ConfigXml.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    parseSmartScanFile(FuzzInput(data, size).rest());
    return 0;
}
