/*
 * Connects the settings popup's buttons to the sound manager, the game settings and the player
 * document. Taps on the sound and settings buttons change the live state first, then Refresh
 * copies it back into the public members, so those members are a snapshot and not the source. An
 * import and a restore both end in Confirm, which checks the text and asks. The live document is
 * not replaced here: agreeing publishes DocumentReplaceRequested. Export folder, transfer
 * functions and background choice are function-local statics, shared by every instance of the view
 * and usable before one exists.
 */
#include "ui/views/settings/UIViewSettings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "audio/SoundManager.h"
#include "core/AppMessages.h"
#include "core/persistence/DocumentCheck.h"
#include "core/persistence/GameSettings.h"
#include "core/persistence/GameStatistics.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "ui/StreamExtensions.h"
#include "ui/UIViewManager.h"
#include "ui/ViewRegistration.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/views/settings/UIViewStatistics.h"
#include "util/GameUtils.h"
#include "util/LocalizeFormat.h"
#include "util/NumberText.h"
#include "ui/PlayerRecords.h"

namespace ag {

AG_REGISTER_VIEW(UIViewSettings, "Settings");

namespace {

// Until SetExportFolder is called, exports go to the process's working directory.
std::string& ExportFolder() {
    static std::string folder = ".";
    return folder;
}

// "2026-12-24T12:40:05Z.2" as "2026-12-24 12:40:05 UTC".
std::string BackupTime(const std::string& name) {
    // A name without a dot is kept whole, because substr accepts npos as a length. The suffix
    // after the dot is lost, so two names that differ only there give the same text; use the full
    // name for lookups.
    std::string text = name.substr(0, name.find('.'));
    // Only a text of exactly 20 characters with T and Z in their places is rewritten. Other names
    // are shown as they are.
    if (text.size() == 20 && text[10] == 'T' && text.back() == 'Z') text = text.substr(0, 10) + " " + text.substr(11, 8) + " UTC";
    return text;
}

// The minimum time stands for never played. Otherwise the text is cut to the minute: one beginning
// 2026-12-24T12:40:05 gives "2026-12-24 12:40". The length test also keeps substr(11, 5) from
// throwing on a short text.
std::string LastPlayed(DateTime time) {
    if (time == DateTime::MinValue()) return LocalizeFormat("Settings_Never");
    const std::string text = time.ToJsonText();
    return text.size() >= 16 ? text.substr(0, 10) + " " + text.substr(11, 5) : text;
}

// Both functions start empty. They are tested at the moment of the tap, so a transfer set after
// the popup was built still takes effect.
UIViewSettings::Transfer& PlatformTransfer() {
    static UIViewSettings::Transfer transfer;
    return transfer;
}

bool& BackgroundChoice() {
    static bool offered = true;
    return offered;
}

}  // namespace

void UIViewSettings::SetExportFolder(std::string folder) { ExportFolder() = std::move(folder); }

void UIViewSettings::SetTransfer(Transfer transfer) { PlatformTransfer() = std::move(transfer); }

void UIViewSettings::SetBackgroundChoiceOffered(bool offered) { BackgroundChoice() = offered; }
bool UIViewSettings::BackgroundChoiceOffered() { return BackgroundChoice(); }

// Button ids, labels and click handlers are set up once here. The values that change are left to
// Refresh, and the backup rows to RefreshBackups.
void UIViewSettings::Awake() {
    UIViewBase::Awake();
    title = LocalizeFormat("Settings_Title");
    // Each id gets the prefix "settings.", so the first volume button becomes
    // "settings.musicvolume.down".
    const std::pair<UIButton*, const char*> ids[] = {
        {&music, "music"},           {&musicDown, "musicvolume.down"}, {&musicUp, "musicvolume.up"},
        {&effectsDown, "effectsvolume.down"}, {&effectsUp, "effectsvolume.up"},
        {&numbersGrouped, "numbers.grouped"}, {&numbersShort, "numbers.short"},
        {&textDown, "textsize.down"}, {&textUp, "textsize.up"}, {&background, "background"},
        {&motion, "motion"},         {&exportButton, "export"},       {&importButton, "import"},
        {&statsButton, "stats"},
    };
    for (auto& [button, id] : ids) button->id = std::string("settings.") + id;

    textMusic = LocalizeFormat("Settings_Music");
    textEffectsVolume = LocalizeFormat("Settings_EffectsVolume");
    textNumbers = LocalizeFormat("Settings_Numbers");
    textGrouped = LocalizeFormat("Settings_NumbersGrouped");
    textShort = LocalizeFormat("Settings_NumbersShort");
    textTextSize = LocalizeFormat("Settings_TextSize");
    textBackground = LocalizeFormat("Settings_Background");
    textMotion = LocalizeFormat("Settings_ReducedMotion");
    textOn = LocalizeFormat("Settings_On");
    textOff = LocalizeFormat("Settings_Off");
    textExport = LocalizeFormat("Settings_Export");
    textImport = LocalizeFormat("Settings_Import");
    textPasteHint = LocalizeFormat("Settings_PasteHint");
    textStats = LocalizeFormat("Settings_Statistics");
    textBackups = LocalizeFormat("Settings_Backups");
    textNoBackups = LocalizeFormat("Settings_NoBackups");
    textRestore = LocalizeFormat("Settings_Restore");

    // The handlers capture this, so each subscription is tied to _lifetime rather than left to run
    // on its own.
    auto on = [this](UIButton& button, std::function<void()> action) {
        StreamExtensions::OnClickSoundAsObservable(button)
            .Subscribe([action = std::move(action)](const Unit&) { action(); })
            .AddTo(_lifetime);
    };
    on(music, [this] { ToggleMusic(); });
    // The step starts from the member that Refresh last read, and the sum stays within 0 to 100:
    // 95 plus 10 gives 100, and 5 minus 10 gives 0. The Refresh after each change matters, since
    // without it a second tap would step from the old volume again.
    auto volume = [](int current, int step) { return std::clamp(current + step, 0, 100); };
    on(musicDown, [this, volume] { SoundManager::Instance().SetMusicVolume(volume(musicVolume, -VolumeStep)); Refresh(); });
    on(musicUp, [this, volume] { SoundManager::Instance().SetMusicVolume(volume(musicVolume, VolumeStep)); Refresh(); });
    on(effectsDown, [this, volume] { SoundManager::Instance().SetEffectsVolume(volume(effectsVolume, -VolumeStep)); Refresh(); });
    on(effectsUp, [this, volume] { SoundManager::Instance().SetEffectsVolume(volume(effectsVolume, VolumeStep)); Refresh(); });
    on(numbersGrouped, [this] { ChangeSettings([] { GameSettings::Current().numberStyle = NumberStyle::Grouped; }); });
    on(numbersShort, [this] { ChangeSettings([] { GameSettings::Current().numberStyle = NumberStyle::Short; }); });
    auto size = [](int step) {
        GameSettings& s = GameSettings::Current();
        s.textSize = std::clamp(s.textSize + step, GameSettings::MinTextSize, GameSettings::MaxTextSize);
    };
    on(textDown, [this, size] { ChangeSettings([size] { size(-GameSettings::TextSizeStep); }); });
    on(textUp, [this, size] { ChangeSettings([size] { size(GameSettings::TextSizeStep); }); });
    // Exclusive or with true flips the flag.
    on(background, [this] { ChangeSettings([] { GameSettings::Current().keepPlayingInBackground ^= true; }); });
    on(motion, [this] { ChangeSettings([] { GameSettings::Current().reducedMotion ^= true; }); });
    on(exportButton, [this] { Export(); });
    on(importButton, [this] {
        // A paste box holding only spaces, tabs or line breaks counts as empty. Pasted text takes
        // precedence over the platform's own way of asking for a document.
        const bool blank = pasteText.find_first_not_of(" \t\r\n") == std::string::npos;
        if (!blank) {
            Import(pasteText);
        } else if (PlatformTransfer().askImport) {
            PlatformTransfer().askImport();
        } else {
            // Nothing to read: say what to do rather than what the reader found.
            statusIsError = true;
            status = LocalizeFormat("Settings_PasteFirst");
        }
    });
    on(statsButton, [] { UIViewManager::ShowView("Statistics"); });
}

// The outcome of an earlier export or import is cleared, and the members are filled before the
// base class shows the view.
void UIViewSettings::Show(bool instantAction, const ViewArgs* args) {
    status.clear();
    statusIsError = false;
    Refresh();
    // The backups change only by an import or a restore, which builds the
    // popup anew (and by the periodic backup, seen at the next opening), so
    // they are read from the store when the popup opens, not at every tap.
    RefreshBackups();
    UIViewBase::Show(instantAction, args);
}

void UIViewSettings::Refresh() {
    const BoolReactiveProperty* playSound = player::PlaySound();
    // Without a play-sound property the music is shown as on.
    musicOn = !playSound || playSound->Value();
    SoundManager& sound = SoundManager::Instance();
    musicVolume = sound.MusicVolume();
    effectsVolume = sound.EffectsVolume();
    const GameSettings& s = GameSettings::Current();
    shortNumbers = s.numberStyle == NumberStyle::Short;
    textSize = s.textSize;
    keepPlaying = s.keepPlayingInBackground;
    reducedMotion = s.reducedMotion;
}

// Rebuilds all rows from the store. If listing fails, the error is logged and the popup simply has
// no backup rows.
void UIViewSettings::RefreshBackups() {
    backupClicks_.Dispose();
    backups.clear();
    std::vector<SaveBackups::BackupInfo> list;
    try {
        list = SaveBackups::List(*UserDataManager::Store());
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Settings: listing the backups failed: ") + e.what());
    }
    // Walks the list backwards, so that its last entry becomes the first row.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // Rows are held by pointer so that their buttons keep their addresses when the vector
        // grows; the click subscriptions are made on those buttons.
        auto row = std::make_unique<BackupRow>();
        row->name = it->time;
        row->label = LocalizeFormat("Settings_BackupRow", BackupTime(it->time),
                                    it->totalLevel ? std::to_string(*it->totalLevel) : std::string("?"), it->reason);
        // The size is read before the row is added, so ids count from 0 at the top row.
        row->restore.id = "settings.backup." + std::to_string(backups.size()) + ".restore";
        // The handler carries its own copy of the full backup name, which Restore needs to find
        // the backup; the label holds only the shortened time.
        StreamExtensions::OnClickSoundAsObservable(row->restore)
            .Subscribe([this, name = row->name](const Unit&) { Restore(name); })
            .AddTo(backupClicks_);
        backups.push_back(std::move(row));
    }
}

// The change must come before the save, which writes the current settings, and Refresh comes last
// so that the members show the result.
void UIViewSettings::ChangeSettings(const std::function<void()>& change) {
    change();
    GameSettings::Save(*UserDataManager::Store());
    Refresh();
}

void UIViewSettings::ToggleMusic() {
    // The top bar's switch follows the document's choice.
    if (BoolReactiveProperty* playSound = player::PlaySound()) playSound->SetValue(!playSound->Value());
    Refresh();
}

void UIViewSettings::Export() {
    // The export reads the stored text, so the running game is saved first; otherwise the export
    // could lag behind play.
    UserDataManager::SaveForce();
    std::optional<std::string> text;
    try {
        text = UserDataManager::Store()->Get(UserDataManager::StorageKey);
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Settings: export failed: ") + e.what());
    }
    // A missing document and a failed read end in the same status.
    statusIsError = !text;
    if (!text) {
        status = LocalizeFormat("Settings_ExportFailed");
        return;
    }
    std::string name = "ashgrove-save-" + SaveBackups::TimeName(GameUtils::GetGameTime()) + ".json";
    // Windows does not allow colons in file names, so 12:40:05 becomes 12-40-05.
    std::replace(name.begin(), name.end(), ':', '-');
    // When the platform takes the document, no file is written and clipboardText is left alone.
    if (PlatformTransfer().offerExport) {
        PlatformTransfer().offerExport(name, *text);
        PlatformLog::Info("Settings: offered the document as " + name);
        status = LocalizeFormat("Settings_ExportOffered", name);
        return;
    }
    const std::filesystem::path path = std::filesystem::path(ExportFolder()) / name;
    // Binary mode keeps line ends untranslated, so the file holds the same bytes as the stored
    // text.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *text;
    // Closing flushes the buffer, so the test of the stream below also catches a write that fails
    // only at the end.
    out.close();
    // Set before the file is tested, so the player still gets the document by clipboard when the
    // folder cannot be written.
    clipboardText = *text;
    if (!out) {
        statusIsError = true;
        status = LocalizeFormat("Settings_ExportClipboardOnly", path.string());
        return;
    }
    PlatformLog::Info("Settings: exported the document to " + path.string());
    status = LocalizeFormat("Settings_Exported", path.string());
}

void UIViewSettings::Import(const std::string& text) { Confirm(text, "import", LocalizeFormat("Settings_TheImport")); }

void UIViewSettings::Restore(const std::string& backup) {
    std::optional<std::string> text;
    try {
        text = SaveBackups::Find(*UserDataManager::Store(), backup);
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Settings: reading the backup failed: ") + e.what());
    }
    // A backup that is not found and one that cannot be read are reported alike, and nothing is
    // asked.
    if (!text) {
        statusIsError = true;
        status = LocalizeFormat("Settings_RestoreFailed", BackupTime(backup));
        return;
    }
    Confirm(*text, "restore", LocalizeFormat("Settings_TheBackup", BackupTime(backup)));
}

// Text that fails the check stops here with the reason in the status, and the question is never
// shown. The reason word goes into the log and the published message, while `what` appears only in
// the question.
void UIViewSettings::Confirm(const std::string& text, const std::string& reason, const std::string& what) {
    const DocumentCheck::Result checked = DocumentCheck::Check(text);
    if (checked.error) {
        statusIsError = true;
        status = LocalizeFormat("Settings_ImportRefused", *checked.error);
        PlatformLog::Warning("Settings: " + reason + " refused: " + *checked.error);
        return;
    }
    statusIsError = false;
    status.clear();
    // Stays in the question when there is no live document to summarise.
    std::string current = LocalizeFormat("Settings_NoGame");
    if (const UserDataContainer* data = UserDataManager::GetData()) {
        const DocumentCheck::Summary live = DocumentCheck::Summarize(*data);
        current = LocalizeFormat("Settings_GamePlayed", live.totalLevel, CountText(live.gold),
                                 PlayedDuration(GameStatistics::Current().secondsPlayed), LastPlayed(live.lastPlayed));
    }
    const DocumentCheck::Summary next = checked.summary;
    CheckArgs args;
    args.descText = LocalizeFormat("Settings_ReplaceQuestion", current, what,
                                   LocalizeFormat("Settings_Game", next.totalLevel, CountText(next.gold),
                                                  LastPlayed(next.lastPlayed)));
    args.okTerm = "Settings_Replace";
    // The paste box (which `text` may be) is emptied only once the player agrees.
    args.onOK = [this, text, reason] {
        // The message is built from the copy of the text that the handler captured, so clearing
        // the paste box first does not empty it.
        pasteText.clear();
        MessageBroker::Default().Publish(DocumentReplaceRequested(text, reason));
    };
    UIViewManager::ShowView("Check", args);
}

}  // namespace ag
