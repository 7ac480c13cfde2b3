/*
 * Switches a sub screen's object and lets its Stop button end the current task, provided the task
 * belongs to the screen.
 */
#include "ui/screens/SkillTaskUIView.h"

#include <algorithm>
#include <string>

#include "tasks/TaskManager.h"
#include "ui/StreamExtensions.h"

namespace ag {

void SkillTaskUIView::SetActive(bool onOff) {
    if (GameObject* object = gameObject()) object->SetActive(onOff);
}

bool SkillTaskUIView::IsOwnTaskRunning() const {
    if (taskSkills_.empty()) return false;
    // A plain question should not create the task manager; without one no task runs.
    TaskManager* tasks = TaskManager::Existing();
    if (!tasks) return false;
    const SkillType running = tasks->TaskType();
    return std::find(taskSkills_.begin(), taskSkills_.end(), running) != taskSkills_.end();
}

void SkillTaskUIView::BindStopButton(const char* screenId, std::vector<SkillType> skills) {
    taskSkills_ = std::move(skills);
    _btnStop.id = std::string(screenId) + ".stop";
    stopSubscription_.Dispose();
    stopSubscription_ = StreamExtensions::OnClickSoundAsObservable(_btnStop).Subscribe([this](const Unit&) {
        // Tested at click time, because the current task may have changed since binding.
        if (IsOwnTaskRunning()) TaskManager::Instance().SetTaskNone();
    });
}

}  // namespace ag
