#pragma once
// The small notices that slide in over the game: an item gained, a mastery
// level reached, a green or red announcement. Each message on the event bus
// makes its own notice at once; a notice lives 3 seconds and goes back to the
// pool "ToastNoticeItem".
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ItemMessages.h"
#include "core/NoticeMessages.h"
#include "core/SkillMessages.h"
#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "util/LocalizeFormat.h"

namespace ag {

class UIGraphic;
class UITweenGroup;

// One notice (the component of a pooled "ToastNoticeItem" element). Exactly
// one variant object is active after SetView; a reused element keeps what its
// previous use left, so SetView sets every part of the variant it shows.
class ToastNoticeItem : public Component {
public:
    static constexpr const char* kTemplateName = "ToastNoticeItem";
    // The notice's rectangle in canvas units, before the grow tween.
    static constexpr Vector2 kSize{360, 52};

    // Registers the pool template: the element gets this component, the
    // fading group and its background graphic.
    static void RegisterTemplate();

    void SetView(const AddItemMsg& msg);
    void SetView(const MasteryLevelUpdate& msg);
    void SetView(const AnnounceMsg& msg);

    // The alpha the whole notice is drawn with (its background graphic).
    float Alpha() const;
    // What the notice tells, as the last part of its widget id "notice.<key>":
    // "reward.<Item>", "mastery.<task key>" (a tree, a fish) or "announce".
    std::string widgetKey;
    // The tweened rectangle.
    Vector2 rect = kSize;

    UITweenGroup* tweenGroup = nullptr;
    UIGraphic* background = nullptr;

    // Which of the four looks the notice shows (None before its first SetView).
    enum class Variant { None, Reward, MasteryLevelUp, AnnounceGreen, AnnounceRed };
    Variant variant = Variant::None;

    std::optional<Image> _imageReward;
    TextElement _txtReward;

    std::optional<Image> _imageMasteryLevelUp;
    TextElement _txtMasteryLevelUp;

    std::optional<Image> _imageAnnounceGreen;
    TextElement _txtAnnounceGreen;

    std::optional<Image> _imageAnnounceRed;
    TextElement _txtAnnounceRed;

    // The size tween and the two fades of the current showing; the list's
    // owner kills them when the notice's time is up.
    std::vector<Tween> tweens;

    void OnDestroy() override;
};

// The notice list: subscribes to the three messages while it lives and keeps
// its notices in `_contents`, in spawn order (the container's child order).
class ToastNotice : public Component {
public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFadeOutDelay = 2.5f;
    static constexpr double kLifeSeconds = 3.0;

    void Start() override;
    void OnDestroy() override;

    template <class Msg>
    void AddNotice(const Msg& msg) {
        if (ToastNoticeItem* item = Spawn()) item->SetView(msg);
    }

    // A fresh notice placed last in `_contents`, growing and fading in, with
    // its 3-second timer running; null when the pool has no template.
    ToastNoticeItem* Spawn();

    // The notices shown now, in container order.
    std::vector<ToastNoticeItem*> Notices() const;

    GameObject* _contents = nullptr;

private:
    static void StartFades(ToastNoticeItem& item);
    void Release(ToastNoticeItem* item);

    CompositeDisposable lifetime_;
    // The running 3-second timer of each notice shown.
    std::vector<std::pair<ToastNoticeItem*, Subscription>> timers_;
};

}  // namespace ag
