// The whole load path on any stored text: the shipped design data, an
// in-memory store holding the text, the root, a catch-up of 18 hours (the
// clock is set that far after the document's latest focus time), a minute
// of frames without a window, the shutdown save; the saved document then
// reads again and writes back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "LoadPath.h"
#include "core/persistence/JsonForm.h"
#include "core/persistence/UserDataJson.h"
#include "data/GameData.h"
#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "util/GameUtils.h"
#include "util/TimeUtil.h"

namespace {

std::shared_ptr<ag::ManualClock> Reset() {
    using namespace ag;
    UserDataManager::SetStore(std::make_shared<MemoryKeyValueStore>());
    GameObject::DestroyAll();
    Tweens::KillAll();
    MessageBroker::Default().Reset();
    FrameScheduler::Instance().Reset();
    TimeUtil::Reset();
    Localization::Instance().Reset();
    auto clock = std::make_shared<ManualClock>();
    Clock::Set(clock);
    RandomSource::Seed(12345);
    return clock;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ag::PlatformLog::SetStandardErrorEnabled(false);
    ag::GameUtils::IsLog = false;
    ag::Resources::SetRoot(std::string(ASHGROVE_SOURCE_DIR) + "/resources");
    std::string error;
    if (!ag::GameData::LoadFromResources(&error)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<ag::ManualClock> clock = Reset();
    try {
        if (std::shared_ptr<ag::UserDataContainer> document = ag::UserDataJson::Read(text); document && document->Task) {
            // 18 hours after the time away began, when that lies within a
            // few centuries of the clock's default.
            const double since = (document->Task->LatestFocusTime.Value() - clock->Now()).TotalSeconds();
            if (since > -1e10 && since < 1e10) clock->Advance(since + 18.0 * 3600.0);
        }
    } catch (const ag::JsonFormError&) {
        // Unreadable: the load path keeps it aside and starts a new player.
    }
    const std::string saved = ag::test::RunLoadPath(text, 3600);
    if (saved.empty()) std::abort();
    const std::shared_ptr<ag::UserDataContainer> again = ag::UserDataJson::Read(saved);
    if (!again || ag::UserDataJson::Write(*again) != saved) std::abort();
    return 0;
}
