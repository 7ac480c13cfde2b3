#pragma once
// The pace of a skill's current task for its screen's header (SkillGoal):
// one action's seconds and experience, from the manager's current action time
// and the content record the task key names. None while the task is of
// another skill, or names no record.
#include <functional>
#include <optional>
#include <string>

#include "data/GameData.h"
#include "tasks/TaskManager.h"
#include "ui/widgets/SkillGoal.h"

namespace ag {

// `exp` gives one action's expected experience of a record (by default its XP).
template <class Record, class Manager>
std::function<std::optional<ActionRate>()> TaskRecordRate(
    SkillType skill, std::function<float(const Record&)> exp = [](const Record& r) { return static_cast<float>(r.XP); },
    std::function<float(Manager&, const Record&)> seconds = [](Manager& m, const Record&) { return m.MaxTaskTime.Value(); }) {
    return [skill, exp, seconds]() -> std::optional<ActionRate> {
        TaskManager* tasks = TaskManager::Existing();
        if (!tasks || tasks->TaskType() != skill) return std::nullopt;
        const Record* record = GameData::Get<Record>(tasks->ObservableTaskInfo().Value().value_or(std::string()));
        Manager* manager = Manager::Existing();
        if (!record || !manager) return std::nullopt;
        return ActionRate{seconds(*manager, *record), exp(*record)};
    };
}

}  // namespace ag
