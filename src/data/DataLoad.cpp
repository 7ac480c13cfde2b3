/*
 * Loads the design data in small steps, so a caller can spread the work or run it to the end in
 * one loop. The text is read, split into its top-level members, parsed one member at a time,
 * validated piece by piece and then handed to GameData. Each phase method picks the phase that
 * follows, and a problem goes through Fail, which stores it and finishes the load. If the text
 * cannot be split, or one member does not parse, the whole text is parsed at once instead.
 */
#include "data/DataLoad.h"

#include <nlohmann/json.hpp>

#include "data/DataValidator.h"
#include "data/GameData.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace ag {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Gives text.size() when only space is left, so callers compare with the size before they read a
// character.
std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// The end of the value that starts at `at`: the first ',' or the closing
// brace of the enclosing object outside any string, list or object.
std::optional<std::size_t> ValueEnd(std::string_view text, std::size_t at) {
    // Counts open lists and objects, so commas inside them are passed over: in [1,{"a":2}],"b" the
    // value starting at 0 ends at index 11, the comma after the list. Braces and brackets are not
    // matched by kind; that is left to the parser.
    int depth = 0;
    bool inString = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\') ++at;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // A ']' can also end up here; FindTopLevelMembers accepts only '}' or ',' as the end
            // and refuses the text.
            if (depth == 0) return at;
            --depth;
        } else if (c == ',' && depth == 0) {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<TopLevelMember>> FindTopLevelMembers(std::string_view text) {
    std::vector<TopLevelMember> members;
    std::size_t at = SkipSpace(text, 0);
    if (at == text.size() || text[at] != '{') return std::nullopt;
    at = SkipSpace(text, at + 1);
    // An empty object gives an empty list, which differs from nullopt, the answer for a text this
    // scan cannot split.
    if (at < text.size() && text[at] == '}')
        return SkipSpace(text, at + 1) == text.size() ? std::optional(members) : std::nullopt;
    while (true) {
        if (at == text.size() || text[at] != '"') return std::nullopt;
        const std::size_t keyEnd = text.find('"', at + 1);
        if (keyEnd == std::string_view::npos) return std::nullopt;
        TopLevelMember member;
        member.key = std::string(text.substr(at + 1, keyEnd - at - 1));
        // Keys are copied raw, without decoding escapes, so a key holding a backslash is refused.
        // That also covers a key with an escaped quote, which the search above cuts short right
        // after its backslash.
        for (char c : member.key)
            if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
        at = SkipSpace(text, keyEnd + 1);
        if (at == text.size() || text[at] != ':') return std::nullopt;
        member.begin = SkipSpace(text, at + 1);
        const std::optional<std::size_t> end = ValueEnd(text, member.begin);
        if (!end) return std::nullopt;
        member.end = *end;
        while (member.end > member.begin && IsSpace(text[member.end - 1])) --member.end;
        members.push_back(std::move(member));
        at = *end;
        if (text[at] == '}') return SkipSpace(text, at + 1) == text.size() ? std::optional(members) : std::nullopt;
        if (text[at] != ',') return std::nullopt;
        at = SkipSpace(text, at + 1);
    }
}

// What the phases share between steps: the root being built, the members still pointing into the
// text by offset, and the index of the next one to parse.
struct DataLoadSteps::Parsed {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    std::vector<TopLevelMember> members;
    std::size_t next = 0;
    std::unique_ptr<DesignDataValidation> validation;
};

DataLoadSteps::DataLoadSteps() : fromResources_(true) {
    const auto path = Resources::FilePath("gde_data", ".json");
    fileName_ = path ? path->string() : "gde_data.json";
}

DataLoadSteps::DataLoadSteps(std::string text, std::string fileName)
    : text_(std::move(text)), fileName_(std::move(fileName)) {}

DataLoadSteps::~DataLoadSteps() = default;

void DataLoadSteps::Fail(std::string problem) {
    problem_ = std::move(problem);
    phase_ = Phase::Finished;
}

bool DataLoadSteps::Step() {
    switch (phase_) {
        case Phase::Read: Read(); break;
        case Phase::Split: Split(); break;
        case Phase::ParseSchema: ParseSchema(); break;
        case Phase::Validate: Validate(); break;
        case Phase::Fill: Fill(); break;
        case Phase::Finished: break;
    }
    // True while work is left, so the step that finishes or fails the load already returns false.
    return !Done();
}

void DataLoadSteps::Read() {
    // What was loaded before is gone whatever this load finds.
    GameData::Reset();
    if (fromResources_) text_ = Resources::ReadText("gde_data");
    // Only a load from resources can be without a text here; the other constructor sets it.
    if (!text_) return Fail(fileName_ + ": design data: the resource is missing under " + Resources::Root().string());
    phase_ = Phase::Split;
}

void DataLoadSteps::Split() {
    parsed_ = std::make_unique<Parsed>();
    if (auto members = FindTopLevelMembers(*text_)) {
        parsed_->members = std::move(*members);
        // ParseSchema reads a member without checking that there is one, so an empty object goes
        // straight to validation with the empty root.
        phase_ = parsed_->members.empty() ? Phase::Validate : Phase::ParseSchema;
        return;
    }
    ParseWhole();
}

// One schema's value, parsed on its own into the root in the text's order
// (a key given twice keeps its first place and its last value, as a whole
// parse does). A value its parser refuses sends the text to a whole parse,
// whose problem names the text.
void DataLoadSteps::ParseSchema() {
    const TopLevelMember& member = parsed_->members[parsed_->next++];
    // The piece is a view into text_, which therefore has to stay until the last member is parsed.
    const std::string_view piece = std::string_view(*text_).substr(member.begin, member.end - member.begin);
    auto value = nlohmann::ordered_json::parse(piece.begin(), piece.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return ParseWhole();
    parsed_->root[member.key] = std::move(value);
    if (parsed_->next == parsed_->members.size()) {
        text_.reset();
        phase_ = Phase::Validate;
    }
}

void DataLoadSteps::ParseWhole() {
    // Replaces whatever members were already parsed into the root, so nothing of the partial
    // result remains.
    parsed_->root = nlohmann::ordered_json::parse(text_->begin(), text_->end(), nullptr, /*allow_exceptions=*/false);
    text_.reset();
    if (parsed_->root.is_discarded()) {
        Fail(fileName_ + ": design data: the text is not valid JSON");
        PlatformLog::Error(*problem_);
        return;
    }
    phase_ = Phase::Validate;
}

// One piece of the validation a step; its first problem ends the load.
void DataLoadSteps::Validate() {
    if (!parsed_->validation) parsed_->validation = std::make_unique<DesignDataValidation>(parsed_->root, fileName_, 1);
    // While pieces remain, the phase is left as it is and the next Step continues with the same
    // validation object.
    if (parsed_->validation->Step()) return;
    std::vector<std::string> problems = parsed_->validation->Take();
    parsed_->validation.reset();
    if (!problems.empty()) {
        Fail(std::move(problems.front()));
        PlatformLog::Error(*problem_);
        return;
    }
    phase_ = Phase::Fill;
}

void DataLoadSteps::Fill() {
    std::string error;
    const bool loaded = GameData::LoadFromJson(parsed_->root, &error);
    // The parsed tree is released on success and failure alike; the error text is a local of its
    // own and outlives it.
    parsed_.reset();
    if (!loaded) return Fail(fileName_ + ": design data: " + error);
    PlatformLog::Info("Design data loaded from " + fileName_);
    phase_ = Phase::Finished;
}

std::optional<std::string> DataLoad::InitFromResources() {
    DataLoadSteps load;
    // Runs every phase back to back. With two members that is Read, Split, two ParseSchema steps,
    // one or more Validate steps and Fill, unless a problem ends it sooner.
    while (load.Step()) {
    }
    return load.Problem();
}

std::optional<std::string> DataLoad::InitFromText(std::string_view text, const std::string& fileName) {
    DataLoadSteps load{std::string(text), fileName};
    while (load.Step()) {
    }
    return load.Problem();
}

}  // namespace ag
