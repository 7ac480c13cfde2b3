/*
 * Converts the player document to JSON text and back through json_form; Read fills a freshly
 * constructed document and leaves the repair of null members to UserDataContainer::Init.
 */
#include "core/persistence/UserDataJson.h"

#include "core/persistence/JsonForm.h"

namespace ag::UserDataJson {

std::string Write(const UserDataContainer& data) {
    std::string out;
    out.reserve(4096);
    json_form::WriteValue(out, data);
    return out;
}

std::shared_ptr<UserDataContainer> Read(std::string_view text) {
    const json_form::Json j = json_form::ParseText(text);
    if (j.is_null()) return nullptr;
    auto data = std::make_shared<UserDataContainer>();
    json_form::ReadValue(j, *data, json_form::Path{});
    return data;
}

}  // namespace ag::UserDataJson
