#pragma once
// The player document as one compact JSON text.
#include <memory>
#include <string>
#include <string_view>

#include "core/persistence/UserDataContainer.h"

namespace ag::UserDataJson {

// The document's exact text (members in field order, no spaces).
std::string Write(const UserDataContainer& data);

// A new document populated from `text`; null when the text is the JSON null.
// Throws JsonFormError (core/persistence/JsonForm.h) when the text is not
// JSON, is too large or too deeply nested, or holds a value of the wrong kind.
std::shared_ptr<UserDataContainer> Read(std::string_view text);

}  // namespace ag::UserDataJson
