#pragma once
// The title step: loads the design tables while the lobby scene is prepared,
// holds the lobby back for three seconds of frame time, then activates it
// (which creates the root), sets the language and ends on the next frame.
#include <functional>
#include <optional>
#include <string>

namespace ag {

// Scenes are compositions of objects; loading one has nothing to wait for,
// so the held operation is ready (progress 0.9) as soon as it starts.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string scene, std::function<void()> activate)
        : scene_(std::move(scene)), activate_(std::move(activate)) {}
    float progress() const { return allowed_ ? 1.0f : 0.9f; }
    const std::string& scene() const { return scene_; }
    // Lets the held scene replace the current one.
    void AllowSceneActivation();

private:
    std::string scene_;
    std::function<void()> activate_;
    bool allowed_ = false;
};

class SceneLoad {
public:
    // Registers what activating a scene does (the app composes the lobby).
    static void RegisterScene(const std::string& scene, std::function<void()> activate);
    // Starts loading `scene` with activation held back; `ready` runs (checked
    // once per frame) when the progress reached 0.9.
    static void LoadSceneAsync(const std::string& scene, std::function<void(SceneLoadOperation&)> ready);
    // Loads `scene` at once, replacing the current one.
    static void LoadScene(const std::string& scene);
};

class SceneTitle {
public:
    // The design tables' load: nullopt once loaded, else the problem.
    using DataLoader = std::function<std::optional<std::string>()>;

    // Runs the boot sequence on the frame clock. `finished` runs after the
    // last step. An exception in a step ends the sequence: it is logged and
    // the lobby is not activated. `load` loads the design tables (by
    // default the shipped resource, at once); a start that loaded them in
    // pieces beforehand hands in what that load found.
    void Start(std::function<void()> finished = {}, DataLoader load = {});
    bool IsFinished() const { return finished_; }
    // The error that ended the sequence early, if any.
    const std::optional<std::string>& Failure() const { return failure_; }

    static constexpr double kHoldSeconds = 3.0;

private:
    void StartLoading(std::function<void()> finished, DataLoader load);
    template <class F>
    void RunStep(F&& step);
    bool finished_ = false;
    std::optional<std::string> failure_;
};

}  // namespace ag
