#include "audio/SoundManager.h"

#include "core/persistence/UserDataManager.h"

namespace ag {

void SoundManager::PlaySfx(SFX fx) {
    // Kept bounded: a long session clicks many times.
    if (effects_.size() >= 256) effects_.erase(effects_.begin(), effects_.begin() + 128);
    effects_.push_back(fx);
}

void SoundManager::PlayBGM(BGM bgm) {
    const UserDataContainer* data = UserDataManager::GetData();
    if (data && data->PlaySound && !data->PlaySound->Value()) return;
    current_ = bgm;
    Stop_BGMExcept(bgm);
    // A loop already playing goes on without a restart.
    playing_.insert(bgm);
}

void SoundManager::PlayBGM(SkillType skillType) { PlayBGM(BGMForSkill(skillType)); }

void SoundManager::Stop_BGMExcept(BGM exceptBGM) {
    std::erase_if(playing_, [exceptBGM](BGM b) { return b != BGM::main_bgm_loop && b != exceptBGM; });
}

void SoundManager::StopAllBGM() { playing_.clear(); }

BGM SoundManager::BGMForSkill(SkillType skillType) {
    switch (skillType) {
        case SkillType::Attack:
        case SkillType::Strength:
        case SkillType::Defence: return BGM::fight_sword_hit_loop;
        case SkillType::Ranged: return BGM::fight_arrow_hit_loop;
        case SkillType::Magic: return BGM::fight_magic_hit_loop;
        case SkillType::Woodcutting: return BGM::wood_cutting_loop;
        case SkillType::Fishing: return BGM::fishing_loop;
        case SkillType::Mining: return BGM::mining_loop;
        case SkillType::Firemaking: return BGM::fire_place_loop;
        case SkillType::Smithing: return BGM::black_smithing_loop;
        case SkillType::Cooking: return BGM::cooking_loop;
        case SkillType::Crafting: return BGM::rune_craft_loop;
        default: return BGM::main_bgm_loop;
    }
}

}  // namespace ag
