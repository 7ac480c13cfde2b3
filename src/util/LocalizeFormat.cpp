/*
 * Looks up terms and formats their text so that a bad key or pattern still yields something to
 * show. A missing term and a FormatError are both logged here, and the caller gets fallback text
 * instead of the error.
 */
#include "util/LocalizeFormat.h"

#include "platform/Localization.h"
#include "platform/Log.h"
#include "util/GameUtils.h"

namespace ag {

namespace {

std::string MissingTermText(std::string_view key) {
    PlatformLog::Warning("Term not found in the localization table: " + std::string(key));
    return "<color=red>" + std::string(key) + "</color>";
}

}  // namespace

bool HasLocalizedTerm(std::string_view key) { return Localization::Instance().HasTerm(key); }

std::string LocalizeFormatList(std::string_view key, const FormatArgs& args) {
    const std::optional<std::string> text = Localization::Instance().GetText(key);
    if (!text) return MissingTermText(key);
    try {
        return FormatList(*text, args);
    } catch (const FormatError& error) {
        GameUtils::Error("LocalizeFormat failed to format: " + *text + " / args: " + JoinArgs(args));
        GameUtils::LogException(error);
        // The pattern goes back with its placeholders unfilled.
        return *text;
    }
}

void LocalizeFormatListTo(TextElement* element, std::string_view key, const FormatArgs& args) {
    if (element == nullptr) return;
    // Checked before the lookup because LocalizeFormatList returns only a string, which cannot
    // tell the caller that the term was missing.
    if (!HasLocalizedTerm(key)) {
        // Drops a binding left from an earlier text; fontTerm keeps its value on this path.
        element->term.reset();
        element->text = MissingTermText(key);
        return;
    }
    element->term = std::string(key);
    element->fontTerm = std::string(kNormalFontTerm);
    element->text = LocalizeFormatList(key, args);
}

void SetPlainText(TextElement* element, std::string_view text) {
    if (element == nullptr) return;
    element->term.reset();
    element->fontTerm = std::string(kNormalFontTerm);
    element->text = std::string(text);
}

}  // namespace ag
