#pragma once
// The popup "OfflineReward": what an absence earned, shown once when the
// player comes back. It shows the record it is given and changes nothing;
// the results were applied when the record was filled.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ImageManager.h"
#include "platform/UIElements.h"
#include "core/persistence/DataOfflineReward.h"
#include "ui/UIViewBase.h"
#include "util/LocalizeFormat.h"

namespace ag {

// What a result line reports, so it can be drawn in its colour.
enum class OfflineLineKind { Experience, Levels, Monster, Gained, Consumed };

// One result line: an optional icon and its text.
class UIItemOfflineReward : public Component {
public:
    // Shows the icon when one is given, else hides the picture.
    void SetView(const std::optional<Image>& icon, const std::string& desc);

    std::optional<Image> _image;
    bool imageShown = false;
    TextElement _text;
    OfflineLineKind kind = OfflineLineKind::Gained;
};

// Shown with the record of one catch-up.
struct OfflineRewardArgs : ViewArgs {
    explicit OfflineRewardArgs(std::shared_ptr<DataOfflineReward> reward) : reward(std::move(reward)) {}
    std::shared_ptr<DataOfflineReward> reward;
};

class UIViewOfflineReward : public UIViewBase {
public:
    static constexpr const char* kViewName = "OfflineReward";

    // A line before any line object is touched: icon or none, text, kind.
    struct Line {
        std::optional<Image> icon;
        std::string text;
        OfflineLineKind kind = OfflineLineKind::Gained;
    };

    // Adds the view and its line container to `object`.
    static UIViewOfflineReward* Build(GameObject& object);

    void Awake() override;
    // Binds the wide close button (the first one is bound by the base).
    void Start() override;
    // Takes the record of the arguments when given, fills the view, then shows it.
    void Show(bool instantAction, const ViewArgs* args) override;

    // Rebuilds every line from the record.
    void SetView();
    // The lines of a record, in the order they are shown.
    static std::vector<Line> BuildLines(const DataOfflineReward& data);
    // The absence time: seconds; minutes and seconds; or hours, minutes and
    // seconds, each part localized and joined by one space.
    static std::string GetTimeStrSimple(float sec);
    // The non-zero parts only: "18h", "30h 5m".
    static std::string CompactTime(float sec);

    // The line objects shown now, in order.
    std::vector<const UIItemOfflineReward*> ShownLines() const;

    // The first close button is the base close button ("OfflineReward.close",
    // which the base binds); the wide one at the bottom is "OfflineReward.close2".
    UIButton& _btnClose1 = _btnHide;
    UIButton _btnClose2;
    std::string _textClose;

    std::optional<Image> _imageIcon;
    TextElement _textTime;
    GameObject* _content = nullptr;
    std::vector<UIItemOfflineReward*> _items;
    std::shared_ptr<DataOfflineReward> _data;

private:
    UIItemOfflineReward* CreateLine();
};

}  // namespace ag
