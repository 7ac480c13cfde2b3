/*
 * Turns text into JSON string literals and turns JSON text into an ordered tree of values, with
 * errors worded for people. Parsing runs in a fixed order: size check, nesting scan, then the
 * library's event parser, which feeds a builder that assembles the tree in place. Failures from
 * the checks, the library or the builder come out as one exception type, and text quoted from the
 * input is first made printable. The same UTF-8 decoder serves both the quoting and the message
 * helpers.
 */
#include "core/persistence/JsonForm.h"

#include <cmath>
#include <type_traits>
#include <unordered_map>
#include <utility>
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
    // C0 and C1 could only begin overlong two-byte forms, and 80 to BF are continuation bytes that
    // cannot start a sequence, so all of them fall through to the invalid case.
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
    // A sequence cut off by the end of the text is invalid; checking here keeps the loop below
    // from reading past the view.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        code = (code << 6) | (b & 0x3Fu);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below its minimum 0x800;
    // ED A0 80 gives the surrogate D800; F4 90 80 80 gives 0x110000.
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
        // Fast path for plain ASCII. The comparison uses the unsigned byte because a plain char
        // may be negative from 0x80 upwards.
        if (b >= 0x20 && b < 0x80 && c != '"' && c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        // Inside these cases `continue` moves on to the next round of the while loop, so the code
        // after the switch sees only bytes without a short escape.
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
            // Only one byte is skipped, so decoding resumes at the very next one. E2 82 followed
            // by a quote gives two replacement characters and then an escaped quote; the quote is
            // not swallowed.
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
        // The size is tested before each character, so a character is never split, and the result
        // may pass `maxBytes` by the rest of the last character plus the dots.
        if (out.size() >= maxBytes) {
            out.append("...");
            break;
        }
        uint32_t code = 0;
        const std::size_t length = Utf8Sequence(text, i, code);
        // Control characters such as newlines become spaces, which keeps them from breaking up a
        // message.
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

// A single pass without recursion or validation, so it can run before the parser. {"a":[1,"]["]}
// gives 2, and a bare number gives 0.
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
                // Stray closers must not push the count below zero, or later openers would be
                // undercounted.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

namespace {

// Builds the parsed value like the library's own builder, but finds the
// members of an object through a hash index, so an object with very many
// members is read in linear time (the ordered object's own lookup is a scan,
// which makes a long object quadratic). A repeated member name keeps its first
// position and takes the last value.
class OrderedBuilder {
public:
    explicit OrderedBuilder(Json& root) : root_(root) {}

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool value) { return Put(value) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return Put(value) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value) != nullptr; }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        if (!std::isfinite(value)) {
            error_ = "number overflow parsing '" + text + "'";
            return false;
        }
        return Put(value) != nullptr;
    }
    bool string(Json::string_t& value) { return Put(std::move(value)) != nullptr; }
    // JSON text has no binary values.
    bool binary(Json::binary_t&) {
        error_ = "binary data";
        return false;
    }

    bool start_object(std::size_t) {
        // Put runs before the push, so the new container is attached to its parent and only then
        // becomes the target for what follows.
        frames_.push_back(Frame{Put(Json::object()), {}});
        return true;
    }
    bool key(Json::string_t& name) {
        Frame& frame = frames_.back();
        Members& members = frame.value->get_ref<Json::object_t&>();
        // The index stores positions, not pointers, because appending may move the members. The
        // name is copied here before being moved into the member below. For {"a":1,"b":2,"a":3}
        // the second "a" finds position 0, giving a=3, b=2.
        const auto [it, added] = frame.index.try_emplace(name, members.size());
        if (added) members.emplace_back(std::move(name), nullptr);
        slot_ = &members[it->second].second;
        return true;
    }
    bool end_object() {
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        frames_.push_back(Frame{Put(Json::array()), {}});
        return true;
    }
    bool end_array() {
        frames_.pop_back();
        return true;
    }
    // Returning false ends the parse; the message is kept for ParseText to throw.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        error_ = error.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    // The ordered object is a vector of members; appending through the vector
    // skips the object's own scan for an existing name.
    using Members = std::vector<std::pair<const std::string, Json>>;
    static_assert(std::is_base_of_v<Members, Json::object_t>);

    struct Frame {
        // Not owned: points into the tree under the root. The index beside it stays empty for
        // arrays.
        Json* value;
        std::unordered_map<std::string, std::size_t> index;
    };

    // Stores a finished or just opened value where it belongs. An open
    // container's parent is not changed until the container closes, so the
    // pointers on the stack stay valid.
    Json* Put(Json value) {
        if (frames_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *frames_.back().value;
        if (parent.is_array()) {
            Json::array_t& items = parent.get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    Json& root_;
    std::vector<Frame> frames_;
    // Where the next member value goes. Each key sets it anew, so it is not relied on after a
    // nested container closes.
    Json* slot_ = nullptr;
    std::string error_;
};

}  // namespace

Json ParseText(std::string_view text) {
    // Both limits are inclusive: a depth of exactly MaxDepth passes, one more is refused.
    if (text.size() > MaxTextBytes)
        throw JsonFormError("the text is " + std::to_string(text.size()) + " bytes long, more than the limit of " +
                            std::to_string(MaxTextBytes));
    const int depth = NestingDepth(text);
    if (depth > MaxDepth)
        throw JsonFormError("the text nests " + std::to_string(depth) + " levels deep, more than the limit of " +
                            std::to_string(MaxDepth));
    Json root;
    OrderedBuilder builder(root);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& e) {
        throw JsonFormError("the text is not valid JSON: " + Printable(e.what(), 240));
    }
    if (!parsed) {
        // A view into the builder's own string, so the builder must outlive its use here.
        std::string_view message = builder.Error();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (!message.empty() && message.front() == '[') {
            const auto close = message.find("] ");
            if (close != std::string_view::npos) message.remove_prefix(close + 2);
        }
        throw JsonFormError("the text is not valid JSON: " + Printable(message, 240));
    }
    return root;
}

std::string Path::Text() const {
    std::vector<std::string_view> names;
    // Walks from the value up to the root, whose own name is left out because it has no parent.
    // The names arrive innermost first and are joined in reverse, as in "Items.3".
    for (const Path* p = this; p && p->parent; p = p->parent) names.push_back(p->name);
    if (names.empty()) return "the document";
    std::string text;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!text.empty()) text.push_back('.');
        text.append(Printable(*it, 64));
    }
    return text;
}

// Must throw on every path: it is declared noreturn, and callers such as ReadInteger have no
// return after it.
void Fail(const Path& path, std::string_view problem) {
    throw JsonFormError(path.Text() + ": " + std::string(problem));
}

// The phrases carry their article because callers place them straight after "found ".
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
