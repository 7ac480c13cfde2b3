// The player-document reader on any text: it either refuses the text with
// its own error or reads it; a document read, written, read again and
// written again gives the same text both times.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/persistence/JsonForm.h"
#include "core/persistence/UserDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<ag::UserDataContainer> document;
    try {
        document = ag::UserDataJson::Read(text);
    } catch (const ag::JsonFormError&) {
        return 0;
    }
    if (!document) return 0;
    const std::string first = ag::UserDataJson::Write(*document);
    const std::shared_ptr<ag::UserDataContainer> again = ag::UserDataJson::Read(first);
    if (!again || ag::UserDataJson::Write(*again) != first) std::abort();
    return 0;
}
