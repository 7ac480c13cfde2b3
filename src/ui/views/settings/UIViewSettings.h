#pragma once
// The popup "Settings": music on/off and the two volumes, the style of
// counts, the text size, playing on in a background window, reduced motion,
// and the player document's export, import and backups. Every change takes
// effect at once and is kept (the settings under "settings", the volumes by
// the sound manager, music on/off in the document). An import or a restore
// first shows what is replaced and by what, and asks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/UIElements.h"
#include "ui/UIViewBase.h"

namespace ag {

class UIViewSettings : public UIViewBase {
public:
    static constexpr const char* kViewName = "Settings";
    static constexpr int VolumeStep = 10;

    void Awake() override;
    void Show(bool instantAction, const ViewArgs* args) override;

    // Fills the members from the live settings.
    void Refresh();

    // Where the popup's export writes its file (the data folder; set by the app).
    static void SetExportFolder(std::string folder);
    // Checks `text` with the document check; a document is shown beside the
    // live one in the confirmation "Check", whose OK publishes
    // DocumentReplaceRequested (the running game replaces the live
    // document, kept as a backup first); else the status shows what is wrong.
    void Import(const std::string& text);
    // The same for the backup of that name.
    void Restore(const std::string& backup);

    // One backup of the store, newest first.
    struct BackupRow {
        std::string name;   // the backup's name (its time)
        std::string label;  // time, total level, why it was made
        UIButton restore;
    };
    std::vector<std::unique_ptr<BackupRow>> backups;

    // A platform's own ways for a document to leave and arrive (the page's:
    // a download, and an HTML text field with a file picker, since a phone
    // opens its keyboard only for a real text element). Unset, as on the
    // desktop, the export is a file in the export folder and the import
    // reads the paste box.
    struct Transfer {
        std::function<void(const std::string& fileName, const std::string& text)> offerExport;
        // Asks for a document; the platform hands it to Import.
        std::function<void()> askImport;
    };
    static void SetTransfer(Transfer transfer);

    // Whether the platform tells a window that is visible without the focus from one in the
    // background, which the "keep playing in the background" choice is about (a desktop
    // does; a page is only visible or hidden, so there the choice is not shown).
    static void SetBackgroundChoiceOffered(bool offered);
    static bool BackgroundChoiceOffered();

    UIButton music, musicDown, musicUp, effectsDown, effectsUp;
    UIButton numbersGrouped, numbersShort, textDown, textUp;
    UIButton background, motion;
    UIButton exportButton, importButton, statsButton;

    bool musicOn = true;
    int musicVolume = 0;
    int effectsVolume = 0;
    bool shortNumbers = false;
    int textSize = 100;
    bool keepPlaying = true;
    bool reducedMotion = false;

    // Labels.
    std::string textMusic, textEffectsVolume, textNumbers, textGrouped, textShort;
    std::string textTextSize, textBackground, textMotion, textOn, textOff, textExport, textImport;
    std::string textPasteHint, textStats, textBackups, textNoBackups, textRestore;

    // The text of the last export, for the clipboard (taken once by the drawing).
    std::optional<std::string> clipboardText;
    // The paste box and the outcome line of the last export or import.
    std::string pasteText;
    std::string status;
    bool statusIsError = false;

private:
    void ChangeSettings(const std::function<void()>& change);
    void ToggleMusic();
    void Export();
    void RefreshBackups();
    // Asks before `text` replaces the live document; `what` names it.
    void Confirm(const std::string& text, const std::string& reason, const std::string& what);

    CompositeDisposable backupClicks_;
};

}  // namespace ag
