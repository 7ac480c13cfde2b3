// A sample activity built the way docs/architecture.md says: a screen added by
// one row of the activity table and one registration (with its drawing), a
// popup with its argument struct, and a rule message with a listener that
// opens the popup. The test plays them in the real frame loop: the screen is
// reached from the bottom menu, its button publishes the message, and the
// listener opens the popup with the message's value.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EndToEndFixture.h"
#include "data/Activities.h"
#include "platform/Disposable.h"
#include "platform/MessageBroker.h"
#include "support/MessageRecorder.h"
#include "ui/StreamExtensions.h"
#include "ui/UICanvas.h"
#include "ui/UIViewBase.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/screens/SkillTaskUIView.h"

namespace ag {
namespace {

// ---- The rule message (a game's own would be in core/Messages.h)

struct SampleBellRang {
    explicit SampleBellRang(int32_t times) : times(times) {}
    int32_t times;
};

// The rule: it counts the rings and says so on the event bus.
class SampleBell {
public:
    void Ring() { MessageBroker::Default().Publish(SampleBellRang{++times_}); }

private:
    int32_t times_ = 0;
};

// ---- The popup, with its argument struct

struct SampleNoteArgs : ViewArgs {
    explicit SampleNoteArgs(std::string note) : note(std::move(note)) {}
    std::string note;
};

class UIViewSampleNote : public UIViewBase {
public:
    void Show(bool instantAction, const ViewArgs* args) override {
        if (const auto* a = ArgsAs<SampleNoteArgs>(args)) note = a->note;
        UIViewBase::Show(instantAction, args);
    }

    std::string note;
};
AG_REGISTER_VIEW(UIViewSampleNote, "SampleNote");

void DrawSampleNote(UIViewSampleNote& view) {
    draw::Text(view.note);
    draw::RecordWidget("SampleNote.note", view.note);
}
AG_REGISTER_DRAWER(UIViewSampleNote, DrawSampleNote);

// ---- The screen, registered with its skill

class UIViewSample : public SkillTaskUIView {
public:
    UIViewSample() : ringButton("sample.ring") {}

    void Start() override {
        StreamExtensions::OnClickSoundAsObservable(ringButton)
            .Subscribe([this](const Unit&) { bell.Ring(); })
            .AddTo(subscriptions_);
    }
    void Initialize() override { ++initialized; }
    void OnDestroy() override {
        subscriptions_.Dispose();
        SkillTaskUIView::OnDestroy();
    }

    UIButton ringButton;
    SampleBell bell;
    int initialized = 0;

private:
    CompositeDisposable subscriptions_;
};
AG_REGISTER_SCREEN(UIViewSample, Agility);

void DrawSample(UIViewSample& screen) { draw::Button(screen.ringButton, "Ring the bell"); }
AG_REGISTER_DRAWER(UIViewSample, DrawSample);

// ---- The listener that opens the popup for the message (a game's own is in ui/RuleListeners.cpp)

class SampleListener : public Component {
public:
    SampleListener() {
        MessageBroker::Default()
            .Receive<SampleBellRang>()
            .Subscribe([](const SampleBellRang& m) {
                UIViewManager::ShowView("SampleNote", SampleNoteArgs{"Rang " + std::to_string(m.times)});
            })
            .AddTo(subscriptions_);
    }
    void OnDestroy() override { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
};

// ---- The activity's row, put for the test and taken back after it

class SampleActivity : public test::EndToEndSessionTest {
protected:
    void SetUp() override {
        EndToEndSessionTest::SetUp();
        previous_ = Activities::Put({SkillType::Agility, true, true, false, ScreenAccess::Screen, false, TaskKind::None});
    }
    void TearDown() override {
        EndToEndSessionTest::TearDown();
        if (previous_) Activities::Put(*previous_);
    }

private:
    std::optional<Activity> previous_;
};

TEST_F(SampleActivity, ItsScreenIsReachedFromTheMenuAndItsMessageOpensItsPopup) {
    Boot();
    ASSERT_TRUE(WaitVisible("menu.agility", 5.0));
    UICanvas::Get()->AddComponent<SampleListener>();
    test::MessageRecorder<SampleBellRang> rang;
    // The eleventh button starts a third row of the menu, inside the window.
    Shot(session, "sample-activity-menu.png");

    ClickWidget("menu.agility");
    ASSERT_TRUE(WaitVisible("sample.ring"));
    auto* screen = UICanvas::Get()->GetComponentInChildren<UIViewSample>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->initialized, 1);
    // The menu, three rows high, slides away from the screen.
    StepFor(0.5);
    EXPECT_FALSE(Visible("menu.agility"));

    ClickWidget("sample.ring");
    ASSERT_EQ(rang.messages.size(), 1u);
    EXPECT_EQ(rang.messages[0].times, 1);
    ASSERT_TRUE(WaitVisible("SampleNote.note"));
    EXPECT_EQ(UIViewManager::Top()->ViewName, "SampleNote");
    EXPECT_EQ(dynamic_cast<UIViewSampleNote&>(*UIViewManager::Top()).note, "Rang 1");
    Shot(session, "sample-activity-popup.png");

    // The popup frame brings its close button.
    ClickWidget("SampleNote.close");
    ASSERT_TRUE(StepUntil([] { return UIViewManager::IsEmpty(); }, 1.0));
}

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> TrimmedLines(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Trimmed(line));
    return lines;
}

// The recipes' examples are this file's code, so they compile and work as shown.
TEST(ArchitectureRecipes, EveryLineOfTheirExamplesIsTheSamplesCode) {
    const std::string root = ASHGROVE_SOURCE_DIR;
    const std::vector<std::string> sample = TrimmedLines(root + "/tests/app/SampleActivityTest.cpp");
    const std::set<std::string> known(sample.begin(), sample.end());
    int checked = 0;
    bool inExample = false;
    for (const std::string& line : TrimmedLines(root + "/docs/architecture.md")) {
        if (line.rfind("```", 0) == 0) {
            inExample = line == "```cpp";
            continue;
        }
        if (!inExample || line.empty() || line == "...") continue;
        EXPECT_TRUE(known.count(line)) << "docs/architecture.md: not in the sample: " << line;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no example found";
}

}  // namespace
}  // namespace ag
