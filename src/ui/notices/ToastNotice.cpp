/*
 * Turns item, mastery and announcement messages from the bus into short-lived list entries drawn
 * from a pool. Each message takes the same path: a handler set up at start spawns an element,
 * starts its growth, fades and timer, and then fills in the view. When the timer fires, the
 * element's tweens are killed and it goes back to the pool for a later message. The list of
 * running timers is the state that ties a shown element to its end, and the element's own tween
 * list must be emptied before it is reused.
 */
#include "ui/notices/ToastNotice.h"

#include <memory>
#include <optional>

#include "core/persistence/UserDataContainer.h"
#include "ui/PlayerRecords.h"
#include "data/EnumHelper.h"
#include "platform/FrameScheduler.h"
#include "platform/MessageBroker.h"
#include "ui/UITweenGroup.h"
#include "util/NumberText.h"
#include "util/Format.h"
#include "util/GamePools.h"

namespace ag {

namespace {

// Without an inventory the total in the notice reads as zero rather than the notice failing.
int64_t InventoryCount(ItemType type) {
    const DataInventory* inventory = player::Inventory();
    return inventory ? inventory->GetItemCount(type) : 0;
}

// The picture of an announcement: the item's when one is named, else the skill's.
std::optional<Image> AnnouncePicture(const AnnounceMsg& msg) {
    // An item type whose numeric value is 0 counts as no item named, so the skill's picture is
    // used.
    if (static_cast<int32_t>(msg.itemType) != 0) return ImageManager::GetImage(msg.itemType);
    return ImageManager::GetImage(msg.skillType);
}

// A term is shown in the current language; a finished text as it is.
void SetAnnounceText(TextElement& text, const std::string& msg) {
    if (HasLocalizedTerm(msg))
        LocalizeFormat(text, msg);
    else
        SetPlainText(text, msg);
}

}  // namespace

// ---- ToastNoticeItem --------------------------------------------------------------

void ToastNoticeItem::RegisterTemplate() {
    // The callback builds the element's parts in code. The background is a child object, and the
    // tween group is set up last, once that child exists.
    GamePools::RegisterTemplate(kTemplateName, [](GameObject& element) {
        auto* item = element.AddComponent<ToastNoticeItem>();
        GameObject* back = GameObject::Create("Background", &element);
        item->background = back->AddComponent<UIGraphic>();
        // A fresh notice starts invisible and fades in like a reused one.
        item->background->alpha = 0;
        item->tweenGroup = element.AddComponent<UITweenGroup>();
        item->tweenGroup->Set();
    });
}

void ToastNoticeItem::SetView(const AddItemMsg& msg) {
    variant = Variant::Reward;
    widgetKey = "reward." + EnumHelper<ItemType>::GetEnumString(msg.itemType);
    _imageReward = ImageManager::GetImage(msg.itemType);
    SetPlainText(_txtReward, Format("+{0} ({1})", CountText(msg.count), CountText(InventoryCount(msg.itemType))));
}

void ToastNoticeItem::SetView(const MasteryLevelUpdate& msg) {
    variant = Variant::MasteryLevelUp;
    widgetKey = "mastery." + msg.mastery;
    _imageMasteryLevelUp = ImageManager::GetImage(msg.skillType, msg.mastery);
    SetPlainText(_txtMasteryLevelUp, Format("{0}", msg.level));
}

void ToastNoticeItem::SetView(const AnnounceMsg& msg) {
    variant = msg.isGreen ? Variant::AnnounceGreen : Variant::AnnounceRed;
    widgetKey = "announce";
    // Both colour sets get the same picture and text, so the variant chosen above is the only
    // thing that differs between green and red.
    _imageAnnounceGreen = _imageAnnounceRed = AnnouncePicture(msg);
    SetAnnounceText(_txtAnnounceGreen, msg.msg);
    SetAnnounceText(_txtAnnounceRed, msg.msg);
}

// A notice without a background graphic counts as fully opaque.
float ToastNoticeItem::Alpha() const { return background != nullptr ? background->alpha : 1.0f; }

void ToastNoticeItem::OnDestroy() {
    // The size tween's setter holds a raw pointer to this item, so it must stop before the item
    // goes away.
    for (Tween& tween : tweens) tween.Kill();
    tweens.clear();
}

// ---- ToastNotice ------------------------------------------------------------------

void ToastNotice::Start() {
    if (_contents == nullptr) _contents = gameObject();
    auto& bus = MessageBroker::Default();
    bus.Receive<AddItemMsg>().Subscribe([this](const AddItemMsg& msg) { AddNotice(msg); }).AddTo(lifetime_);
    bus.Receive<MasteryLevelUpdate>()
        .Subscribe([this](const MasteryLevelUpdate& msg) { AddNotice(msg); })
        .AddTo(lifetime_);
    bus.Receive<AnnounceMsg>().Subscribe([this](const AnnounceMsg& msg) { AddNotice(msg); }).AddTo(lifetime_);
}

void ToastNotice::OnDestroy() {
    // The message handlers and the timers both capture this list, so both are ended here;
    // afterwards neither can call into a destroyed object.
    lifetime_.Dispose();
    for (auto& [item, timer] : timers_) timer.Dispose();
    timers_.clear();
}

ToastNoticeItem* ToastNotice::Spawn() {
    // The template is registered on first use, so nothing has to prepare the pool beforehand.
    if (!GamePools::HasTemplate(ToastNoticeItem::kTemplateName)) ToastNoticeItem::RegisterTemplate();
    auto* item = GamePools::Instance().Spawn<ToastNoticeItem>(ToastNoticeItem::kTemplateName, true, _contents);
    if (item == nullptr) return nullptr;
    // Spawning parents the element last under the container: the list shows
    // the notices in the order they came.
    item->gameObject()->SetAsLastSibling();

    // The full size is read from the element itself before its height is set to 0: a fresh one
    // goes from 360x0 to 360x52. A reused one is back at full size, because growing takes 0.5 of
    // its 3 seconds.
    const Vector2 size = item->rect;
    item->rect = Vector2{size.x, 0};
    item->tweens.clear();
    item->tweens.push_back(
        Tweens::Size(item->rect, size, kGrowSeconds, [item](Vector2 value) { item->rect = value; }));

    if (item->tweenGroup != nullptr) StartFades(*item);

    timers_.emplace_back(item, FrameScheduler::Instance().Timer(kLifeSeconds).Subscribe([this, item](const int64_t&) {
        Release(item);
    }));
    return item;
}

void ToastNotice::StartFades(ToastNoticeItem& item) {
    UITweenGroup& group = *item.tweenGroup;
    // A reused element keeps the alpha its last showing ended with; every
    // notice fades in from invisible.
    group.Fade(0);
    for (Tween& tween : group.DOFade(1, kFadeSeconds, 0)) item.tweens.push_back(tween);
    // The fade out starts at 2.5 seconds and takes 0.5, so it ends at 3.0, just when the life
    // timer releases the element. Changing one of these constants means adjusting the others.
    for (Tween& tween : group.DOFade(0, kFadeSeconds, kFadeOutDelay)) item.tweens.push_back(tween);
}

void ToastNotice::Release(ToastNoticeItem* item) {
    // The timer entry and the tweens are dropped before the element is handed back, so nothing
    // from this showing can still act on it once another message reuses it.
    std::erase_if(timers_, [item](const auto& entry) { return entry.first == item; });
    for (Tween& tween : item->tweens) tween.Kill();
    item->tweens.clear();
    // When no pool exists any more, the element is destroyed outright.
    if (GamePools* pools = GamePools::Existing())
        pools->Despawn(item->gameObject());
    else
        GameObject::Destroy(item->gameObject());
}

std::vector<ToastNoticeItem*> ToastNotice::Notices() const {
    std::vector<ToastNoticeItem*> shown;
    if (_contents == nullptr) return shown;
    for (const auto& child : _contents->children()) {
        // Released elements can remain children of the container while inactive, so they are
        // skipped, as are those already being destroyed.
        if (!child->activeSelf() || child->IsDestroying()) continue;
        if (auto* item = child->GetComponent<ToastNoticeItem>()) shown.push_back(item);
    }
    return shown;
}

}  // namespace ag
