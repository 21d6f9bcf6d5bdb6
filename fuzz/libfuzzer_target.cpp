// One libFuzzer target; FUZZ_ENTRY names the reader it drives.
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzing::FUZZ_ENTRY(data, size);
}
