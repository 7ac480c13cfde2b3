// The view stack: finding and building views by name, showing one view over
// another, the view that stays visible under others, and the back key.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "ui/UIViewManager.h"
#include "ui/UiTestSupport.h"

namespace ag {
namespace {

// The arguments of the test views: a number.
struct NumberArgs : ViewArgs {
    explicit NumberArgs(int n) : n(n) {}
    int n;
};

// Gives nullopt when the arguments are not a NumberArgs, which is also what a view shown without
// arguments records.
std::optional<int> NumberOf(const ViewArgs* args) {
    if (const auto* number = ArgsAs<NumberArgs>(args)) return number->n;
    return std::nullopt;
}

// Writes every hook it runs into a shared journal: "<name>.<hook>".
class JournalView : public UIViewBase {
public:
    // Points to the fixture's journal and is not owned. The factory sets it before the view is
    // first shown, because Note uses it without a null check.
    std::vector<std::string>* journal = nullptr;
    // The number each Show was given (none when shown without arguments).
    std::vector<std::optional<int>> shownWith;
    // Stays -1 until the view has started to show once; each later show overwrites it.
    int siblingAtStartShow = -1;

    // The number is recorded before the base runs, so it is kept even for a view that the base
    // does not show. Only the number is stored, so nothing here depends on how long args lives.
    void Show(bool instantAction, const ViewArgs* args) override {
        shownWith.push_back(NumberOf(args));
        UIViewBase::Show(instantAction, args);
    }
    // The base hook runs first, so the index is the one the view has after the base has done its
    // work.
    void OnStartShow() override {
        UIViewBase::OnStartShow();
        siblingAtStartShow = gameObject()->SiblingIndex();
        Note("startShow");
    }
    void OnFinishedShow() override { Note("finishShow"); }
    void OnStartHide() override {
        UIViewBase::OnStartHide();
        Note("startHide");
    }
    void OnFinishedHide() override { Note("finishHide"); }
    // Must run before the view is first shown; the factory calls it while building the view.
    void UseNoStack() { _useStack = false; }

private:
    void Note(const std::string& hook) { journal->push_back(ViewName + "." + hook); }
};

// Registers the same JournalView under several names, so any difference in behaviour between them
// comes from the name alone. View hooks and the manager's stack messages go into one journal,
// which lets a test check their order relative to each other and not just that each occurred.
class ViewManagerTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &BareCanvas();
        // Something already under the canvas, so "front" means moved last.
        GameObject::Create("Screen", canvas);
        for (const char* name : {"A", "B", "MasteryLevel", "UseProficiency"}) Register(name);
        auto& bus = MessageBroker::Default();
        bus.Receive<UIViewPush>().Subscribe([this](const UIViewPush& m) { journal.push_back("push " + m.UIView->ViewName); });
        bus.Receive<UIViewPop>().Subscribe([this](const UIViewPop& m) { journal.push_back("pop " + m.UIView->ViewName); });
        bus.Receive<UIViewStackUpdate>().Subscribe([this](const UIViewStackUpdate&) { journal.push_back("cleared"); });
        // The request history is static and outlives a test, so it is emptied here; tests that
        // check its exact size count from zero.
        UIViewManager::ClearRequests();
    }

    // The view is only configured here, not shown. The factory keeps this, because each view it
    // builds writes into the fixture's journal.
    void Register(const std::string& name, bool useStack = true) {
        UIViewManager::RegisterViewFactory(name, [this, useStack](GameObject& object) -> UIViewBase* {
            auto* view = object.AddComponent<JournalView>();
            view->journal = &journal;
            if (!useStack) view->UseNoStack();
            return view;
        });
    }

    // Without a number the overload without arguments is called, so the view receives none at all.
    // A failed request stays null through the cast.
    JournalView* Show(const std::string& name, std::optional<int> number = std::nullopt) {
        if (!number) return dynamic_cast<JournalView*>(UIViewManager::ShowView(name));
        return dynamic_cast<JournalView*>(UIViewManager::ShowView(name, NumberArgs{*number}));
    }

    // Names run from the bottom of the stack to the top, so the last one is the view in front.
    static std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (UIViewBase* v : UIViewManager::AllStack()) names.push_back(v->ViewName);
        return names;
    }

    // Both conditions are needed: a view outside the stack can have an active object and still not
    // count as shown.
    static bool Visible(UIViewBase* view) { return view->IsShown() && view->gameObject()->activeSelf(); }

    GameObject* canvas = nullptr;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;
using Names = std::vector<std::string>;

TEST_F(ViewManagerTest, ShowingBOverAHidesAAndClosingBShowsAAgainWithoutArguments) {
    JournalView* a = Show("A", 7);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "Popup_A");
    EXPECT_EQ(a->gameObject()->parent(), canvas);
    EXPECT_EQ(a->_btnHide.id, "A.close");
    // "Screen" holds index 0, so the first view lands at 1.
    EXPECT_EQ(a->siblingAtStartShow, 1);
    EXPECT_EQ(journal, (Journal{"push A", "A.startShow", "A.finishShow"}));

    journal.clear();
    JournalView* b = Show("B");
    // The push is announced before anything changes on screen, and A has finished hiding before B
    // starts to show.
    EXPECT_EQ(journal, (Journal{"push B", "A.startHide", "A.finishHide", "B.startShow", "B.finishShow"}));
    EXPECT_EQ(StackNames(), (Names{"A", "B"}));
    EXPECT_TRUE(Visible(b));
    EXPECT_FALSE(a->IsShown());
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(b->siblingAtStartShow, 2);

    journal.clear();
    b->_btnHide.Click();
    // Closing runs the other way round: A is shown again first, then the pop is announced, and B
    // hides last.
    EXPECT_EQ(journal, (Journal{"A.startShow", "A.finishShow", "pop B", "B.startHide", "B.finishHide"}));
    EXPECT_EQ(StackNames(), (Names{"A"}));
    EXPECT_TRUE(Visible(a));
    EXPECT_FALSE(Visible(b));
    // A was shown twice: by the request with 7, and by the return from B, which passes no
    // arguments and does not repeat the 7.
    ASSERT_EQ(a->shownWith.size(), 2u);
    EXPECT_EQ(a->shownWith.front(), 7);
    EXPECT_FALSE(a->shownWith.back().has_value());
    EXPECT_EQ(a->siblingAtStartShow, 2);  // brought in front of B again

    // The inactive view object is found again, not built twice.
    EXPECT_EQ(Show("B"), b);
    std::vector<UIViewBase*> views;
    // The flag includes inactive objects, so a hidden duplicate would be counted as well.
    canvas->GetComponentsInChildren(views, true);
    EXPECT_EQ(views.size(), 2u);
}

TEST_F(ViewManagerTest, ShowingTheTopViewAgainRefreshesItWithoutAPush) {
    JournalView* a = Show("A", 1);
    journal.clear();
    EXPECT_EQ(Show("A", 2), a);
    // The hooks run again with the new arguments, but there is no hide and no second stack entry.
    EXPECT_EQ(journal, (Journal{"A.startShow", "A.finishShow"}));
    EXPECT_EQ(StackNames(), (Names{"A"}));
    EXPECT_EQ(a->shownWith.back(), 2);
    // A request is recorded even when it only refreshes the top view.
    ASSERT_EQ(UIViewManager::Requests().size(), 2u);
    EXPECT_EQ(UIViewManager::Requests()[1].viewName, "A");
}

// UseProficiency is built exactly like the other views, so the manager's exception for it rests on
// its name. Since it was never hidden, closing the view above must not run Show on it a second
// time.
TEST_F(ViewManagerTest, UseProficiencyStaysShownUnderAnotherViewAndIsNotShownAgain) {
    JournalView* use = Show("UseProficiency");
    JournalView* mastery = Show("MasteryLevel");
    EXPECT_TRUE(Visible(use));
    EXPECT_TRUE(Visible(mastery));
    EXPECT_EQ(StackNames(), (Names{"UseProficiency", "MasteryLevel"}));

    mastery->Hide(false);
    EXPECT_EQ(StackNames(), (Names{"UseProficiency"}));
    EXPECT_TRUE(Visible(use));
    EXPECT_EQ(use->shownWith.size(), 1u);
}

TEST_F(ViewManagerTest, HidingUseProficiencyUnderAnotherViewKeepsItInTheStackUnshown) {
    JournalView* use = Show("UseProficiency");
    JournalView* mastery = Show("MasteryLevel");
    journal.clear();
    use->Hide(false);
    // No pop is announced, because the view is not on top; it only becomes invisible and keeps its
    // place in the stack.
    EXPECT_EQ(journal, (Journal{"UseProficiency.startHide", "UseProficiency.finishHide"}));
    EXPECT_FALSE(use->IsShown());
    EXPECT_FALSE(use->gameObject()->activeSelf());
    EXPECT_EQ(StackNames(), (Names{"UseProficiency", "MasteryLevel"}));

    mastery->Hide(false);
    EXPECT_EQ(StackNames(), (Names{"UseProficiency"}));
    // It becomes the top again without being shown, so the top of the stack is not necessarily
    // visible.
    EXPECT_EQ(UIViewManager::Top(), use);
    EXPECT_FALSE(use->IsShown());
    EXPECT_EQ(use->shownWith.size(), 1u);
}

TEST_F(ViewManagerTest, AViewThatCannotBeFoundOrBuiltLogsItsNameAndShowsNothing) {
    PlatformLog::StartCapture();
    EXPECT_EQ(UIViewManager::ShowView("Nowhere", NumberArgs{3}), nullptr);
    EXPECT_TRUE(PlatformLog::CapturedContains("No view template was found: Nowhere"));
    // The request is recorded although no view came of it. Its arguments were a temporary that is
    // gone by now, so the history must hold its own copy.
    ASSERT_EQ(UIViewManager::Requests().size(), 1u);
    EXPECT_EQ(NumberOf(UIViewManager::Requests()[0].args.get()), 3);

    // "A" has a factory, so this failure comes from the missing canvas alone and logs a different
    // message.
    GameObject::Destroy(canvas);
    EXPECT_EQ(UIViewManager::ShowView("A"), nullptr);
    EXPECT_TRUE(PlatformLog::CapturedContains("No UI canvas to create the view on: A"));
    EXPECT_TRUE(UIViewManager::IsEmpty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(ViewManagerTest, TheRequestHistoryKeepsOnlyTheLatestRequests) {
    for (int i = 0; i < 300; ++i) UIViewManager::ShowView("Nowhere", NumberArgs{i});
    const auto& requests = UIViewManager::Requests();
    ASSERT_EQ(requests.size(), 256u);
    // With 300 requests and room for 256, the oldest 44 (0 to 43) are dropped, so 44 is now the
    // first.
    EXPECT_EQ(NumberOf(requests.front().args.get()), 44);
    EXPECT_EQ(NumberOf(requests.back().args.get()), 299);
}

TEST_F(ViewManagerTest, GetViewBuildsHiddenAndLaterRequestsFindTheSameView) {
    // CheckView only looks for an existing view, while GetView builds a missing one but neither
    // shows nor pushes it.
    EXPECT_EQ(UIViewManager::CheckView<JournalView>("A"), nullptr);
    auto* built = UIViewManager::GetView<JournalView>("A");
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->gameObject()->activeSelf());
    EXPECT_FALSE(built->IsShown());
    EXPECT_TRUE(UIViewManager::IsEmpty());
    EXPECT_EQ(UIViewManager::CheckView<JournalView>("A"), built);
    EXPECT_EQ(UIViewManager::ShowView<JournalView>("A"), built);
}

TEST_F(ViewManagerTest, AViewOutsideTheStackIsNeitherPushedNorHiddenByTheBase) {
    Register("Loose", false);
    JournalView* loose = Show("Loose");
    EXPECT_TRUE(loose->gameObject()->activeSelf());
    // The object is switched on, but the base runs no hook and does not mark the view as shown.
    // For the same reason the close button below changes nothing; such a view has to handle its
    // own hiding.
    EXPECT_FALSE(loose->IsShown());
    EXPECT_TRUE(UIViewManager::IsEmpty());
    loose->_btnHide.Click();
    EXPECT_TRUE(loose->gameObject()->activeSelf());
    EXPECT_TRUE(journal.empty());
}

TEST_F(ViewManagerTest, StackOperationsOnViewsOffTheTop) {
    JournalView* a = Show("A");
    JournalView* b = Show("B");
    journal.clear();
    UIViewManager::Pop(a);  // not the top: nothing
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(UIViewManager::Contains(a));
    EXPECT_TRUE(UIViewManager::ContainsName("B"));
    EXPECT_FALSE(UIViewManager::ContainsName("MasteryLevel"));

    // Unlike Pop, Remove takes a view out at any depth, and it does so silently: no message and no
    // hook.
    UIViewManager::Remove(a);
    EXPECT_EQ(StackNames(), (Names{"B"}));
    EXPECT_TRUE(journal.empty());

    UIViewManager::ClearStack();
    // One message stands for the whole clearing, with no pop for each view.
    EXPECT_EQ(journal, (Journal{"cleared"}));
    EXPECT_EQ(UIViewManager::GetStackCount(), 0);
    EXPECT_TRUE(Visible(b));  // nothing is hidden by clearing
}

TEST_F(ViewManagerTest, BackKeyHidesTheTopViewOnlyWhenItUsesTheBackButton) {
    JournalView* a = Show("A");
    JournalView* b = Show("B");
    b->SetBackButton(false);
    // A top view that refuses the back key blocks it: the call returns false and does not go on to
    // A below.
    EXPECT_FALSE(UIViewManager::HideTop());
    EXPECT_TRUE(Visible(b));
    b->SetBackButton(true);
    EXPECT_TRUE(UIViewManager::HideTop());
    // Hiding B through the back key brings A back, just as the close button does.
    EXPECT_TRUE(Visible(a));
    EXPECT_TRUE(UIViewManager::HideTop());
    EXPECT_FALSE(UIViewManager::HideTop());  // empty stack
}

TEST_F(ViewManagerTest, DestroyedViewsLeaveTheStack) {
    Show("A");
    Show("B");
    GameObject::Destroy(canvas);
    // The views were children of the canvas and went with it. The stack has to drop them, or
    // HideTop would reach for destroyed objects.
    EXPECT_TRUE(UIViewManager::IsEmpty());
    EXPECT_FALSE(UIViewManager::HideTop());
}

}  // namespace
}  // namespace ag
