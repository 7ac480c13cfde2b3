#pragma once
// Localized texts: the text of a term in the current language, formatted with
// arguments. A missing term shows as the key in red markup.
#include <optional>
#include <string>
#include <string_view>

#include "util/Format.h"

namespace ag {

// A piece of text on screen: what it shows, the localization term it is bound
// to (none for plain text) and the font term that picks its font.
struct TextElement {
    std::string text;
    std::optional<std::string> term;
    std::string fontTerm;
};

inline constexpr std::string_view kNormalFontTerm = "Font_Normal";

bool HasLocalizedTerm(std::string_view key);

std::string LocalizeFormatList(std::string_view key, const FormatArgs& args);

template <class... Args>
std::string LocalizeFormat(std::string_view key, const Args&... args) {
    return LocalizeFormatList(key, FormatArgs{FormatArg(args)...});
}

// Binds the element to the term (with the normal font) and sets its text; a
// missing term leaves the element unbound and shows the key in red markup.
void LocalizeFormatListTo(TextElement* element, std::string_view key, const FormatArgs& args);

template <class... Args>
void LocalizeFormat(TextElement* element, std::string_view key, const Args&... args) {
    LocalizeFormatListTo(element, key, FormatArgs{FormatArg(args)...});
}
template <class... Args>
void LocalizeFormat(TextElement& element, std::string_view key, const Args&... args) {
    LocalizeFormatListTo(&element, key, FormatArgs{FormatArg(args)...});
}

// Shows the text unchanged, bound to no term but to the normal font; nothing
// for a missing element.
void SetPlainText(TextElement* element, std::string_view text);
inline void SetPlainText(TextElement& element, std::string_view text) { SetPlainText(&element, text); }

}  // namespace ag
