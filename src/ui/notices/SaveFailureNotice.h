#pragma once
// The notice that stays while the player's progress is not being saved: it
// appears with the first failed save, names the cause (a full disk, a
// read-only file, another program holding it), stays through the retries
// and goes when a save succeeds again. It starts from the current outcome,
// so a failure before the canvas was built is shown too.
#include <string>

#include "platform/Disposable.h"
#include "platform/GameObject.h"
#include "platform/StoreFault.h"

namespace ag {

class SaveFailureNotice : public Component {
public:
    static constexpr const char* kWidgetId = "notice.savefailed";

    void Start() override;
    void OnDestroy() override;

    bool shown = false;
    std::string text;

private:
    void ShowFailure(StoreFault fault);

    CompositeDisposable lifetime_;
};

// The localization term of a fault's few words.
const char* SaveFaultTerm(StoreFault fault);

}  // namespace ag
