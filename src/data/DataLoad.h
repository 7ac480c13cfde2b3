#pragma once
// Start-up loading of the design data: the resource "gde_data" is read once, validated and
// handed to the table reader (GameData). A table that fails validation is never loaded.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ag {

class DataLoad {
public:
    // Loads the shipped table. Returns nullopt on success, or the one line that names the
    // file, schema, record and field of the first problem (start-up treats it as fatal).
    static std::optional<std::string> InitFromResources();
    // The same for a given text; `fileName` names it in the problem line.
    static std::optional<std::string> InitFromText(std::string_view text, const std::string& fileName);
};

// The same load in pieces (read the text, parse it one schema at a time, validate it piece
// by piece, fill the tables), one a call, so that a start which must keep every piece of work short (the
// page's) can run each in a task of its own. The tables are filled only by the last piece,
// and only when nothing before it found a problem.
class DataLoadSteps {
public:
    // The shipped resource.
    DataLoadSteps();
    // A given text; `fileName` names it in the problem line.
    DataLoadSteps(std::string text, std::string fileName);
    ~DataLoadSteps();
    DataLoadSteps(const DataLoadSteps&) = delete;
    DataLoadSteps& operator=(const DataLoadSteps&) = delete;

    // Runs the next piece; false once none is left (the first problem ends the load).
    bool Step();
    bool Done() const { return phase_ == Phase::Finished; }
    // The first problem, as DataLoad returns it; nullopt while none was found.
    const std::optional<std::string>& Problem() const { return problem_; }

private:
    struct Parsed;
    enum class Phase { Read, Split, ParseSchema, Validate, Fill, Finished };
    void Read();
    void Split();
    void ParseSchema();
    void ParseWhole();
    void Validate();
    void Fill();
    void Fail(std::string problem);

    Phase phase_ = Phase::Read;
    bool fromResources_ = false;
    std::optional<std::string> text_;
    std::string fileName_;
    std::unique_ptr<Parsed> parsed_;
    std::optional<std::string> problem_;
};

// Where each member of the top-level object of a JSON text lies: its key and the span of
// its value. Nullopt when the text is not such an object as this scan reads it (a key
// with an escape, anything but white space after it, text that is no JSON): a reader
// then parses the text whole, and its parser tells what is wrong.
struct TopLevelMember {
    std::string key;
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::optional<std::vector<TopLevelMember>> FindTopLevelMembers(std::string_view text);

}  // namespace ag
