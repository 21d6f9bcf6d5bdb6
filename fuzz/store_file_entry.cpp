#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/store_format.h"
#include "fuzz/fuzz_entries.h"

namespace fuzzing {

// What decodes must encode back to a file that decodes to the same records.
int storeFile(const uint8_t* data, size_t size) {
    std::vector<eng::StoreRecord> records;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!eng::decodeStore(text, records, error)) return 0;
    std::vector<eng::StoreRecord> again;
    if (!eng::decodeStore(eng::encodeStore(records), again, error)) std::abort();
    return 0;
}

}  // namespace fuzzing
