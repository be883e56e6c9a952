// The set-up that libFuzzer calls once in every target, before the first input.

#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    initFuzzProcess(argc, argv);
    return 0;
}
