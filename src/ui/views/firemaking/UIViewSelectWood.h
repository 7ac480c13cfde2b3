#pragma once
// "SelectWood": the logs the player can burn now, in design-data order: those
// whose Firemaking level is reached and of which at least one is held. A
// choice becomes the document's SelectedWood and closes the popup.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ImageManager.h"
#include "platform/Disposable.h"
#include "platform/UIElements.h"
#include "ui/UIViewBase.h"
#include "util/LocalizeFormat.h"

namespace ag {

struct Contents_Firemaking;

// One log's picture button ("SelectWood.item.<log>") with its name and held count.
struct SelectWoodEntry {
    const Contents_Firemaking* data = nullptr;
    UIButton button;
    std::optional<Image> image;
    TextElement name;
    // The held count "N0", following the inventory while shown.
    TextElement count;
    bool shown = false;
    Subscription countSubscription;
    Subscription clickSubscription;
};

class UIViewSelectWood : public UIViewBase {
public:
    static constexpr const char* kViewName = "SelectWood";

    // Entries made so far, reused; those beyond the offered logs are hidden.
    std::vector<std::unique_ptr<SelectWoodEntry>> _buttons;
    // Shown when no log can be offered.
    TextElement _textEmpty;

    void Awake() override;
    // Lists the logs offered now, then shows the view.
    void Show(bool instantAction, const ViewArgs* args) override;
    void OnDestroy() override;
    ~UIViewSelectWood() override { DisposeEntries(); }

    // The logs offered now, in design-data order.
    static std::vector<const Contents_Firemaking*> OfferedLogs();
    // The entries shown now, in order.
    std::vector<SelectWoodEntry*> ShownEntries() const;

private:
    void SetView();
    void DisposeEntries();
    void OnSelect(const Contents_Firemaking& log);
};

}  // namespace ag
