// Firmware files, which users download and pick from a folder. The password is the one they are packed with
// here, so that the fuzzer gets past the decryption to the head.

#include "link/wire/FirmwareFile.h"
#include "support/FuzzInput.h"
#include "support/FuzzSeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FirmwareFile file(FuzzInput(data, size).rest(), FuzzFirmwarePassword, defaultFirmwareKey());
    if (file.info()) {
        file.payload();
        file.scramble(0x5A);
    }
    return 0;
}
