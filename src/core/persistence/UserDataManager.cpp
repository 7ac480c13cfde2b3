/*
 * Loads the player document from a key-value store at start, keeps it live in memory and writes it
 * back on a timer, on demand and at shutdown. Save hands its outcome to SaveStatus, whose messages
 * come back to the manager here and set the pace of the next save: the regular period, or a
 * growing delay after failures. The store and the note about a kept-aside document are static, so
 * both can be set before a manager exists. A text that cannot be read is copied to a key of its
 * own, and a new player's document takes its place.
 */
#include "core/persistence/UserDataManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/AppMessages.h"
#include "core/persistence/DocumentCheck.h"
#include "core/persistence/SaveStatus.h"
#include "core/persistence/SaveVersion.h"
#include "core/persistence/UserDataJson.h"
#include "platform/Application.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "util/GameUtils.h"

namespace ag {

namespace {

std::optional<UserDataManager::KeptAside>& KeptAsideNote() {
    static std::optional<UserDataManager::KeptAside> note;
    return note;
}

}  // namespace

UserDataManager::UserDataManager() : Data(std::make_shared<UserDataContainer>()) {}

// An already loaded document is not reloaded: the next save writes it to the new store. Because
// the note is cleared here, a note about the new store has to be made after this call.
void UserDataManager::SetStore(std::shared_ptr<IKeyValueStore> store) {
    store_ = std::move(store);
    SaveStatus::Reset();
    // A note about another store's saved game does not concern this one.
    KeptAsideNote().reset();
}

void UserDataManager::NoteKeptAside(KeptAside kept) { KeptAsideNote() = std::move(kept); }

std::optional<UserDataManager::KeptAside> UserDataManager::TakeKeptAside() {
    return std::exchange(KeptAsideNote(), std::nullopt);
}

double UserDataManager::RetryDelaySeconds(int failures) {
    double delay = FirstRetrySeconds;
    // Doubles once for each failure after the first and stops at the cap: 1 failure gives 2 s, 2
    // give 4, 5 give 32, and 6 reach 64, which is cut to 60.
    for (int n = 1; n < failures && delay < LongestRetrySeconds; ++n) delay *= 2;
    return std::min(delay, LongestRetrySeconds);
}

std::shared_ptr<IKeyValueStore> UserDataManager::Store() {
    // The fallback is stored, so later loads and saves share the same memory store; what it holds
    // ends with the process.
    if (!store_) store_ = std::make_shared<MemoryKeyValueStore>();
    return store_;
}

UserDataContainer* UserDataManager::GetData() {
    UserDataManager* manager = Existing();
    return manager ? manager->Data.get() : nullptr;
}

UserDataContainer& UserDataManager::Document() {
    UserDataContainer* data = GetData();
    if (!data) throw std::logic_error("the player document is not loaded");
    return *data;
}

void UserDataManager::Initialize() {
    Load();
    // The count has to be 0 before StartSaveTimer, which schedules nothing while failures are
    // counted.
    failuresInRow_ = 0;
    ListenToSaveOutcomes();
    StartSaveTimer();
    capacitySubscription_.Dispose();
    if (Data && Data->Inventory) {
        // Every value of the purchased slots, the current one included, re-derives the capacity.
        std::weak_ptr<DataInventory> inventory = Data->Inventory;
        // The weak pointer keeps this subscription from extending the inventory's life; once the
        // inventory is gone, lock() gives null and nothing happens.
        capacitySubscription_ = Data->Inventory->CapacityPurchased.Subscribe([inventory](const int32_t&) {
            if (auto live = inventory.lock()) live->InitCapacity();
        });
    }
}

void UserDataManager::ListenToSaveOutcomes() {
    saveOutcomes_.Dispose();
    MessageBroker& bus = MessageBroker::Default();
    bus.Receive<SaveFailed>()
        .Subscribe([this](const SaveFailed&) {
            // Counted before rescheduling, since ScheduleSaves derives its delay from the count:
            // the first failure makes it 1 and the next try comes after 2 s.
            ++failuresInRow_;
            ScheduleSaves();
            PlatformLog::Info("UserData Save: the next try in " + std::to_string(static_cast<int>(RetryDelaySeconds(failuresInRow_))) + " s");
        })
        .AddTo(saveOutcomes_);
    bus.Receive<SaveRecovered>()
        .Subscribe([this](const SaveRecovered&) {
            failuresInRow_ = 0;
            ScheduleSaves();
        })
        .AddTo(saveOutcomes_);
}

void UserDataManager::ScheduleSaves() {
    // The old timer goes first, so a regular save and a retry are not both pending.
    saveTimer_.Dispose();
    auto save = [this](const int64_t&) { SavePeriodic(); };
    // A retry does not schedule its successor here. Its outcome does: another failure sets a
    // longer delay through SaveFailed, and a success returns to the regular period through
    // SaveRecovered.
    if (failuresInRow_ == 0) saveTimer_ = FrameScheduler::Instance().Interval(SaveIntervalSeconds).Subscribe(save);
    else saveTimer_ = FrameScheduler::Instance().Timer(RetryDelaySeconds(failuresInRow_)).Subscribe(save);
}

void UserDataManager::StartSaveTimer() {
    // While saves fail, the retries keep their own pace.
    if (failuresInRow_ == 0) ScheduleSaves();
    pauseSubscription_.Dispose();
    pauseSubscription_ = Application::Instance().OnApplicationPause().Subscribe([this](const bool& paused) { paused_ = paused; });
}

void UserDataManager::SavePeriodic() {
    // The saved progress includes the play up to now, so the time a later
    // start counts as away begins now: after a crash the next start pays
    // only what the crash lost, never the play this save already holds.
    // While paused the moment of leaving stays, so the return pays the whole
    // time away.
    if (!paused_ && Data && Data->Task) {
        DataTask& task = *Data->Task;
        // Without a current skill, or while the focus time is still MinValue, the time is left
        // alone, so a periodic save does not give a focus time to a document that had none.
        if (task.CurrentSkillType.Value() != 0 && task.LatestFocusTime.Value() != DateTime::MinValue())
            task.SetLatestFocusTime(GameUtils::GetGameTime());
    }
    Save();
}

void UserDataManager::Load() {
    if (Data) {
        Data->Dispose();
        Data.reset();
    }
    // Declared outside the try so the handler can still reach the text. If the store itself throws
    // before the text is read, this stays empty and no copy is made.
    std::optional<std::string> stored;
    try {
        std::shared_ptr<IKeyValueStore> store = Store();
        if (store->HasKey(StorageKey)) {
            stored = store->Get(StorageKey);
            Data = UserDataJson::Read(Migrated(*store, stored.value_or(std::string())));
            // The whole document only in the log file.
            PlatformLog::Info("UserData Load (" + std::to_string(stored->size()) + " characters)");
            PlatformLog::Debug("UserData Load / " + *stored);
            // Still inside the try: an exception from these checks also ends in a new player's
            // document with the stored text kept.
            if (Data) ReportLoadedShape(*stored);
        } else {
            Data = UserDataContainer::NewPlayer();
            PlatformLog::Info("UserData New User");
        }
    } catch (const std::exception& error) {
        // The game starts again as a new player does (Hitpoints at level 10),
        // the unreadable text kept.
        Data = UserDataContainer::NewPlayer();
        std::string line = std::string("UserData Load Error: ") + error.what();
        if (stored) line += KeepUnreadable(*stored);
        PlatformLog::Error(line);
    }
    // The stored text was the JSON null.
    if (!Data) Data = UserDataContainer::NewPlayer();
    // A loaded document has been through Init in ReportLoadedShape already; for a new player's
    // document this is the call that counts.
    Data->Init();
}

std::string UserDataManager::Migrated(IKeyValueStore& store, const std::string& stored) {
    const int version = SaveVersion::Stored(store);
    // Migrate returns such a text untouched, and the next save writes this game's own number
    // beside the document.
    if (version > SaveVersion::Current)
        PlatformLog::Warning("UserData Load: the document is of save version " + std::to_string(version) +
                             ", newer than this game's " + std::to_string(SaveVersion::Current) +
                             "; it is read as this version reads it");
    return SaveVersion::Migrate(stored, version);
}

void UserDataManager::ReportLoadedShape(const std::string& stored) {
    // Init comes first so that members stored as null exist before the bounds are applied and the
    // stored text is compared with the document.
    Data->Init();
    DocumentCheck::ApplyBounds(*Data);
    const std::vector<std::string> dropped = DocumentCheck::DroppedMembers(stored, *Data);
    if (dropped.empty()) return;
    std::string names;
    for (const std::string& name : dropped) names += (names.empty() ? "" : ", ") + name;
    PlatformLog::Warning("UserData Load: members this version does not keep are dropped at the next save: " + names);
}

std::string UserDataManager::KeepUnreadable(const std::string& text) {
    try {
        std::shared_ptr<IKeyValueStore> store = Store();
        const std::string base = UnreadableKeyPrefix + GameUtils::GetGameTime().ToJsonText();
        std::string key = base;
        // Two copies made at the same game time must not overwrite each other: if the plain key is
        // taken, ".2" is tried, then ".3" and so on.
        for (int n = 2; store->HasKey(key); ++n) key = base + "." + std::to_string(n);
        store->Set(key, text);
        store->Flush();
        // Noted only after the flush returned, so the player is not told of a copy that failed.
        // Such a failure is caught below and only changes the log line, and the load goes on.
        NoteKeptAside({false, key});
        return " (the unreadable text is kept under \"" + key + "\")";
    } catch (const std::exception& error) {
        return std::string(" (keeping the unreadable text failed: ") + error.what() + ")";
    }
}

void UserDataManager::Save() {
    if (!Data) return;
    // Lives outside the try because the check after it still needs the store that was written.
    std::shared_ptr<IKeyValueStore> store;
    try {
        const std::string text = UserDataJson::Write(*Data);
        // A text the reader would refuse is never stored: the last good
        // document stays and the next start can read it.
        if (text.size() > MaxSavedBytes) {
            const std::string detail = "the document is " + std::to_string(text.size()) +
                                       " bytes long, more than the limit of " + std::to_string(MaxSavedBytes) +
                                       "; the last saved document is kept";
            PlatformLog::Error("UserData Save Error: " + detail);
            SaveStatus::ReportFailure(StoreFault::TooLarge, detail);
            return;
        }
        store = Store();
        store->Set(StorageKey, text);
        // Set before the one flush, so the document and its version go out together; a document
        // stored without it would be taken as version 0.
        store->Set(SaveVersion::Key, std::to_string(SaveVersion::Current));
        store->Flush();
    } catch (const KeyValueStoreError& error) {
        PlatformLog::Error(std::string("UserData Save Error: ") + error.what());
        // A store error carries its own fault, which is passed on; anything else, such as a
        // failure while writing the text, is reported as Other.
        SaveStatus::ReportFailure(error.Fault(), error.what());
        return;
    } catch (const std::exception& error) {
        PlatformLog::Error(std::string("UserData Save Error: ") + error.what());
        SaveStatus::ReportFailure(StoreFault::Other, error.what());
        return;
    }
    // When the flush finishes later, the result is not known yet. Reporting success now would
    // clear a recorded failure and end the retries too early.
    if (!store->FlushCompletesLater()) SaveStatus::ReportSuccess();
}

void UserDataManager::SaveForce() {
    UserDataManager* manager = Existing();
    if (!manager) return;
    PlatformLog::Info("UserData SaveForce");
    // Saving comes first, so StartSaveTimer goes by the failure count this save leaves: at 0 a
    // fresh period starts, otherwise the pending retry stays.
    manager->Save();
    manager->StartSaveTimer();
}

void UserDataManager::Dispose() {
    // The last save runs while the document is still whole. The outcome subscriptions go before
    // the timer, so a retry this save may have scheduled is cancelled and no later outcome starts
    // another.
    Save();
    saveOutcomes_.Dispose();
    saveTimer_.Dispose();
    pauseSubscription_.Dispose();
    capacitySubscription_.Dispose();
    if (Data) Data->Dispose();
}

}  // namespace ag
