// The design-data checks and reader on any text: a problem line or a loaded
// table, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/DataValidator.h"
#include "data/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> problem = ag::ValidateDesignDataText(text, "fuzz.json");
    std::string error;
    ag::GameData::LoadFromText(text, &error);
    ag::GameData::Reset();
    (void)problem;
    return 0;
}
