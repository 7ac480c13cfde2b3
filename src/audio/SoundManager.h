#pragma once
// Chooses what plays: the main music loop, the current skill's loop and short
// effects. Until an audio device is attached the manager is silent: every
// request is remembered (last music, effect count) and logged at debug level,
// so views can call it now and tests can see what was asked.
#include <cstdint>
#include <vector>

#include "core/AbstractManager.h"
#include "data/Enums.h"

namespace ag {

class SoundManager : public AbstractManager<SoundManager> {
public:
    void PlaySfx(SFX fx);
    void PlayBGM() { PlayBGM(BGM::main_bgm_loop); }
    void PlayBGM(BGM bgm);
    void PlayBGM(SkillType skillType);
    void Stop_BGMExcept(BGM exceptBGM);
    void StopAllBGM();

    // The loop most recently requested (None at start).
    BGM CurrentBGM() const { return current_; }
    // Effects requested since the manager started, oldest first.
    const std::vector<SFX>& PlayedEffects() const { return effects_; }

    // The loop of a skill's screen or task.
    static BGM BGMForSkill(SkillType skillType);

private:
    BGM current_ = static_cast<BGM>(0);
    std::vector<SFX> effects_;
};

}  // namespace ag
