#pragma once
// The largest player-document text: the reader refuses longer texts and the
// saves never store one, so every stored document can be read back.
#include <cstddef>

namespace ag {

inline constexpr std::size_t MaxDocumentBytes = 8u * 1024u * 1024u;

}  // namespace ag
