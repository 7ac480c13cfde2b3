// The rules never open views; they say what happened on the event bus, and
// these listeners, living as long as the canvas, open the view the player is
// to see.
#include "core/AppMessages.h"
#include "core/CombatMessages.h"
#include "platform/Disposable.h"
#include "platform/MessageBroker.h"
#include "ui/UICanvas.h"
#include "ui/UIViewManager.h"
#include "ui/views/combat/CombatDefeatArgs.h"
#include "ui/views/offline/UIViewOfflineReward.h"

namespace ag {
namespace {

class RuleMessageListener : public Component {
public:
    RuleMessageListener() {
        MessageBroker& bus = MessageBroker::Default();
        bus.Receive<OfflineRewardReady>()
            .Subscribe([](const OfflineRewardReady& m) {
                // A return too short to finish anything (a window hidden for a
                // moment) pays its zero entries without a popup saying so.
                if (!m.reward->ChangedAnything()) return;
                UIViewManager::ShowView(UIViewOfflineReward::kViewName, OfflineRewardArgs{m.reward});
            })
            .AddTo(subscriptions_);
        bus.Receive<CombatDefeated>()
            .Subscribe([](const CombatDefeated& m) { UIViewManager::ShowView("CombatDefeat", CombatDefeatArgs{m.lostItemKey}); })
            .AddTo(subscriptions_);
    }
    void OnDestroy() override { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
};

}  // namespace

void ListenToRuleMessages(GameObject& canvas) { canvas.AddComponent<RuleMessageListener>(); }

}  // namespace ag
