#include "core/persistence/JsonForm.h"

#include <vector>

namespace ag::json_form {

namespace {

// Length of the valid UTF-8 sequence starting at `s[i]`, or 0 when the bytes
// there are not valid UTF-8 (overlong forms, surrogates and values above
// U+10FFFF are invalid). `code` receives the code point.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, uint32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    std::size_t length;
    uint32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        code = b0 & 0x1Fu;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        code = b0 & 0x0Fu;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        code = b0 & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (b & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

void AppendUnicodeEscape(std::string& out, uint32_t code) {
    static constexpr char hex[] = "0123456789abcdef";
    out.append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(hex[(code >> shift) & 0xFu]);
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x80 && c != '"' && c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        switch (c) {
            case '"': out.append("\\\""); ++i; continue;
            case '\\': out.append("\\\\"); ++i; continue;
            case '\b': out.append("\\b"); ++i; continue;
            case '\f': out.append("\\f"); ++i; continue;
            case '\n': out.append("\\n"); ++i; continue;
            case '\r': out.append("\\r"); ++i; continue;
            case '\t': out.append("\\t"); ++i; continue;
            default: break;
        }
        if (b < 0x20) {
            AppendUnicodeEscape(out, b);
            ++i;
            continue;
        }
        uint32_t code = 0;
        const std::size_t length = Utf8Sequence(text, i, code);
        if (length == 0) {
            out.append(ReplacementCharacter);
            ++i;
        } else if (code == 0x85 || code == 0x2028 || code == 0x2029) {
            // Line separators that some readers treat as line breaks.
            AppendUnicodeEscape(out, code);
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    out.push_back('"');
}

std::string Printable(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (out.size() >= maxBytes) {
            out.append("...");
            break;
        }
        uint32_t code = 0;
        const std::size_t length = Utf8Sequence(text, i, code);
        if (length == 0 || code < 0x20) {
            out.append(length == 0 ? ReplacementCharacter : std::string_view(" "));
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

Json ParseText(std::string_view text) {
    if (text.size() > MaxTextBytes)
        throw JsonFormError("the text is " + std::to_string(text.size()) + " bytes long, more than the limit of " +
                            std::to_string(MaxTextBytes));
    const int depth = NestingDepth(text);
    if (depth > MaxDepth)
        throw JsonFormError("the text nests " + std::to_string(depth) + " levels deep, more than the limit of " +
                            std::to_string(MaxDepth));
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        std::string_view message = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (!message.empty() && message.front() == '[') {
            const auto close = message.find("] ");
            if (close != std::string_view::npos) message.remove_prefix(close + 2);
        }
        throw JsonFormError("the text is not valid JSON: " + Printable(message, 240));
    }
}

std::string Path::Text() const {
    std::vector<std::string_view> names;
    for (const Path* p = this; p && p->parent; p = p->parent) names.push_back(p->name);
    if (names.empty()) return "the document";
    std::string text;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!text.empty()) text.push_back('.');
        text.append(Printable(*it, 64));
    }
    return text;
}

void Fail(const Path& path, std::string_view problem) {
    throw JsonFormError(path.Text() + ": " + std::string(problem));
}

const char* KindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a fractional number";
        case Json::value_t::binary: return "binary data";
        case Json::value_t::discarded: return "nothing";
    }
    return "an unknown value";
}

}  // namespace ag::json_form
