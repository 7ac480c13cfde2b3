#pragma once
// Chooses what plays: the main music loop under everything, the current
// skill's loop on top, and short effects. The player's PlaySound choice gates
// the loops (effects always play). Until an audio device is attached the
// manager is silent: it keeps which loops would be playing and which effects
// were asked for, so views can call it now and tests can see what was asked.
#include <cstdint>
#include <set>
#include <vector>

#include "platform/AbstractManager.h"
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
    bool IsPlaying(BGM bgm) const { return playing_.count(bgm) != 0; }
    // Effects requested since the manager started, oldest first.
    const std::vector<SFX>& PlayedEffects() const { return effects_; }

    // The loop of a skill's screen or task.
    static BGM BGMForSkill(SkillType skillType);

private:
    BGM current_ = BGM::None;
    std::set<BGM> playing_;
    std::vector<SFX> effects_;
};

}  // namespace ag
