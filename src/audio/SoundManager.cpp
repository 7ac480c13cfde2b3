/*
 * Requests for loops are entered in playing_ and then passed to the device if there is one, so the
 * set describes what is wanted, not what is audible. That lets SetBackend replay the loops on a
 * device installed later. Volumes are held as whole percents, sent to the device as gains from 0
 * to 1, and saved as a small JSON object through the user data store.
 */
#include "audio/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/persistence/UserDataManager.h"
#include "data/EnumHelper.h"
#include "platform/Log.h"

namespace ag {
namespace {

// A stored volume: a number within 0..100 (rounded to whole percent);
// anything else gives the default.
int ReadVolume(const nlohmann::json& settings, const char* key) {
    const auto it = settings.find(key);
    if (it == settings.end() || !it->is_number()) return SoundManager::DefaultVolume;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return SoundManager::DefaultVolume;
    // Clamping comes before rounding, so 150 gives 100 and 79.6 gives 80.
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 100.0)));
}

}  // namespace

void SoundManager::Initialize() {
    LoadVolumes();
    ApplyGains();
}

void SoundManager::Dispose() {
    // The device is called directly because the member StopLoop erases from playing_, which would
    // invalidate this iteration.
    if (backend_)
        for (BGM bgm : playing_) backend_->StopLoop(EnumHelper<BGM>::ToEnumString(bgm));
    playing_.clear();
}

void SoundManager::PlaySfx(SFX fx) {
    // Kept bounded: a long session clicks many times.
    if (effects_.size() >= 256) effects_.erase(effects_.begin(), effects_.begin() + 128);
    // The request is recorded before the device is consulted, so it counts even when nothing can
    // be heard.
    effects_.push_back(fx);
    const std::string& name = EnumHelper<SFX>::ToEnumString(fx);
    if (backend_ && backend_->HasItem(name)) backend_->PlayEffect(name);
}

void SoundManager::PlayBGM(BGM bgm) {
    const UserDataContainer* data = UserDataManager::GetData();
    // Missing data or a missing setting counts as sound on. When it is off, the call leaves
    // current_ and the running loops untouched.
    if (data && data->PlaySound && !data->PlaySound->Value()) return;
    current_ = bgm;
    // Going from mining_loop to fishing_loop stops the first and leaves the main loop running;
    // asking for the main loop stops the skill loops.
    Stop_BGMExcept(bgm);
    // A loop already playing goes on without a restart and keeps its handle.
    if (playing_.count(bgm)) return;
    // The entry stays even if the device fails to start the loop, so a later device can still pick
    // it up.
    playing_.insert(bgm);
    StartLoop(bgm);
}

void SoundManager::PlayBGM(SkillType skillType) { PlayBGM(BGMForSkill(skillType)); }

void SoundManager::Stop_BGMExcept(BGM exceptBGM) {
    // Walking the enum values instead of playing_ keeps the iteration valid while StopLoop erases
    // entries.
    for (BGM bgm : EnumHelper<BGM>::AllValues())
        if (bgm != BGM::main_bgm_loop && bgm != exceptBGM && playing_.count(bgm)) StopLoop(bgm);
}

void SoundManager::StopAllBGM() {
    for (BGM bgm : EnumHelper<BGM>::AllValues())
        if (playing_.count(bgm)) StopLoop(bgm);
}

void SoundManager::StartLoop(BGM bgm) {
    const AudioHandle handle = backend_ ? backend_->PlayLoop(EnumHelper<BGM>::ToEnumString(bgm)) : kNoAudio;
    (bgm == BGM::main_bgm_loop ? audioMain_ : audioSource_) = handle;
}

void SoundManager::StopLoop(BGM bgm) {
    playing_.erase(bgm);
    if (backend_) backend_->StopLoop(EnumHelper<BGM>::ToEnumString(bgm));
}

void SoundManager::SetMusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    // Comparing after the clamp means 120 at a volume of 100 changes nothing and writes nothing to
    // the store.
    if (percent == musicVolume_) return;
    musicVolume_ = percent;
    ApplyGains();
    StoreVolumes();
}

void SoundManager::SetEffectsVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == effectsVolume_) return;
    effectsVolume_ = percent;
    ApplyGains();
    StoreVolumes();
}

void SoundManager::ApplyGains() {
    if (backend_) backend_->SetGains(static_cast<float>(musicVolume_) / 100.0f, static_cast<float>(effectsVolume_) / 100.0f);
}

void SoundManager::LoadVolumes() {
    // Defaults go in first, so each early return below leaves valid volumes.
    musicVolume_ = effectsVolume_ = DefaultVolume;
    std::optional<std::string> text;
    try {
        text = UserDataManager::Store()->Get(SettingsKey);
    } catch (const std::exception& error) {
        PlatformLog::Error(std::string("The audio settings could not be read: ") + error.what());
    }
    if (!text) return;
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // then catches.
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object()) {
        PlatformLog::Warning("The stored audio settings are not a JSON object; the default volumes apply");
        return;
    }
    musicVolume_ = ReadVolume(settings, "musicVolume");
    effectsVolume_ = ReadVolume(settings, "effectsVolume");
}

void SoundManager::StoreVolumes() {
    const nlohmann::ordered_json settings = {{"musicVolume", musicVolume_}, {"effectsVolume", effectsVolume_}};
    try {
        UserDataManager::Store()->Set(SettingsKey, settings.dump());
    } catch (const std::exception& error) {
        PlatformLog::Error(std::string("The audio settings could not be stored: ") + error.what());
    }
}

void SoundManager::SetBackend(std::shared_ptr<IAudioBackend> backend) {
    SoundManager* manager = Existing();
    // The old device must be told to stop before it is replaced, as its loops could not be reached
    // through backend_ afterwards.
    if (manager && backend_)
        for (BGM bgm : manager->playing_) backend_->StopLoop(EnumHelper<BGM>::ToEnumString(bgm));
    backend_ = std::move(backend);
    if (!manager) return;
    // Gains go first so that the restarted loops begin at the player's volume.
    manager->ApplyGains();
    for (BGM bgm : manager->playing_) manager->StartLoop(bgm);
}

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
        // A skill without its own loop falls back to the main music, so playing it ends any other
        // skill's loop.
        default: return BGM::main_bgm_loop;
    }
}

}  // namespace ag
