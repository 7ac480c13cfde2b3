#pragma once
// Holds the live player document: loads it once at start, saves it every 10
// seconds of running time, at once after a shop purchase (SaveForce) and at
// shutdown, and keeps the inventory capacity in step with purchased slots.
// Every save reports its outcome to SaveStatus. After a failed save (of
// this manager or reported later by the store) the periodic saves give way
// to retries 2, 4, 8 .. up to 60 seconds apart, until one succeeds; the
// document stays whole in memory, so that save keeps everything.
#include <memory>
#include <optional>
#include <string>

#include "core/persistence/DocumentLimits.h"
#include "platform/AbstractManager.h"
#include "core/persistence/UserDataContainer.h"
#include "platform/Disposable.h"
#include "platform/KeyValueStore.h"

namespace ag {

class UserDataManager : public AbstractManager<UserDataManager> {
public:
    static constexpr const char* StorageKey = "userdata";
    // Unreadable stored documents are kept under this prefix plus the time.
    static constexpr const char* UnreadableKeyPrefix = "userdata.unreadable.";
    static constexpr double SaveIntervalSeconds = 10.0;
    // The largest document text a save stores: the reader's limit.
    static constexpr std::size_t MaxSavedBytes = MaxDocumentBytes;
    static constexpr double FirstRetrySeconds = 2.0;
    static constexpr double LongestRetrySeconds = 60.0;
    // The wait before the next try after `failures` failed saves in a row.
    static double RetryDelaySeconds(int failures);

    UserDataManager();

    bool InitializeManually() const override { return true; }
    // Load, then start the save timer and the capacity subscription.
    void Initialize() override;
    // Save, stop the timer, dispose the document.
    void Dispose() override;

    void Load();
    void Save();
    // Saves at once and restarts the 10-second period (after shop purchases).
    static void SaveForce();
    // The live document, or null when the manager or its document does not exist.
    static UserDataContainer* GetData();
    // The live document for rules that cannot work without one; throws
    // std::logic_error when it is not loaded (a programming error, not a game state).
    static UserDataContainer& Document();

    // The store the document lives in; set by the app before the root is
    // created. Without one, an in-memory store is used.
    static void SetStore(std::shared_ptr<IKeyValueStore> store);
    static std::shared_ptr<IKeyValueStore> Store();

    // What the player is to be told once the game shows: the saved game could
    // not be read, a new one was started and the old one kept (a store file
    // moved aside, or an unreadable document kept under a key of the store).
    struct KeptAside {
        bool file = false;  // `where` is a file's path, else a key of the store
        std::string where;
    };
    static void NoteKeptAside(KeptAside kept);
    // The note, once: later calls get none until another is made.
    static std::optional<KeptAside> TakeKeptAside();

    std::shared_ptr<UserDataContainer> Data;

private:
    void StartSaveTimer();
    // The next save: the 10-second period, or the retry after failures.
    void ScheduleSaves();
    void ListenToSaveOutcomes();
    // The 10-second save: also moves the task's latest focus time to now.
    void SavePeriodic();
    // Copies an unreadable stored text aside before any save can replace it
    // (and notes the key for the player); returns the log's words about it.
    std::string KeepUnreadable(const std::string& text);
    // Holds a loaded document to its bounds and names the stored members
    // this version does not keep (both logged).
    void ReportLoadedShape(const std::string& stored);
    // The stored text brought to the current layout from the version the
    // store holds beside it.
    static std::string Migrated(IKeyValueStore& store, const std::string& stored);

    Subscription saveTimer_;
    CompositeDisposable saveOutcomes_;
    int failuresInRow_ = 0;
    Subscription capacitySubscription_;
    Subscription pauseSubscription_;
    bool paused_ = false;
    static inline std::shared_ptr<IKeyValueStore> store_;
};

}  // namespace ag
