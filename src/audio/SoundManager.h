#pragma once
// Chooses what plays: the main music loop under everything, the current
// skill's loop on top, and short effects. The player's PlaySound choice gates
// the loops (effects always play). The manager keeps which loops it started
// and tells the installed audio device; without a device the game is silent
// but the manager keeps the same account, so views call it alike and tests
// see what was asked for.
//
// The volumes of music and of effects (0 to 100 %, 80 % at first) are the
// player's settings, kept in the store under SettingsKey beside the player
// document (never inside it, so the saved document is not touched by them).
// A change is written to the store at once and made permanent by the next
// save of the document.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/IAudioBackend.h"
#include "platform/AbstractManager.h"
#include "data/Enums.h"

namespace ag {

class SoundManager : public AbstractManager<SoundManager> {
public:
    static constexpr const char* SettingsKey = "settings.audio";
    static constexpr int DefaultVolume = 80;

    // Reads the stored volumes and hands them to the device.
    void Initialize() override;
    // Stops the loops this manager started on the device.
    void Dispose() override;

    void PlaySfx(SFX fx);
    void PlayBGM() { PlayBGM(BGM::main_bgm_loop); }
    void PlayBGM(BGM bgm);
    void PlayBGM(SkillType skillType);
    void Stop_BGMExcept(BGM exceptBGM);
    void StopAllBGM();

    // The loop most recently requested (None at start).
    BGM CurrentBGM() const { return current_; }
    bool IsPlaying(BGM bgm) const { return playing_.count(bgm) != 0; }
    // Effects requested since the manager started, oldest first (the latest
    // 128 to 256 are kept).
    const std::vector<SFX>& PlayedEffects() const { return effects_; }
    // The device's handle of the main loop, and of the last other loop
    // started; kNoAudio when none was started (or there is no device).
    AudioHandle GetAudioMain() const { return audioMain_; }
    AudioHandle GetAudioSource() const { return audioSource_; }

    // Volumes in percent; values outside 0..100 are clamped.
    int MusicVolume() const { return musicVolume_; }
    int EffectsVolume() const { return effectsVolume_; }
    void SetMusicVolume(int percent);
    void SetEffectsVolume(int percent);

    // The loop of a skill's screen or task.
    static BGM BGMForSkill(SkillType skillType);

    // The device sound goes to; set by the app (null: silence). A device
    // installed while loops are wanted starts them at once.
    static void SetBackend(std::shared_ptr<IAudioBackend> backend);
    static IAudioBackend* Backend() { return backend_.get(); }

private:
    void LoadVolumes();
    void StoreVolumes();
    void ApplyGains();
    void StartLoop(BGM bgm);
    void StopLoop(BGM bgm);

    BGM current_ = BGM::None;
    std::set<BGM> playing_;
    std::vector<SFX> effects_;
    AudioHandle audioMain_ = kNoAudio;
    AudioHandle audioSource_ = kNoAudio;
    int musicVolume_ = DefaultVolume;
    int effectsVolume_ = DefaultVolume;
    static inline std::shared_ptr<IAudioBackend> backend_;
};

}  // namespace ag
