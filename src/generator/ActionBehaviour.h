#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generator/Action.h"

namespace SudokuBoardCreator {

// Watches a running job from the main thread and hands it to a completion callback once
// it has stopped. The generator has no engine of its own, so the frame hook is Update(),
// called by whatever drives frames (the game's scene component or a tool's loop); the
// watchers made by StartAction live in a process-wide list that UpdateAll() drives.
class ActionBehaviour {
public:
    using FinishedCallback = std::function<void(Action&)>;

    std::string name = "action";
    Action* action = nullptr;
    FinishedCallback finishedCallback;

    // Creates a watcher named "action" in the shared list and starts the job.
    static ActionBehaviour& StartAction(Action& job, FinishedCallback callback);
    // Runs every watcher of the shared list for one frame and drops those that finished.
    static void UpdateAll();
    static std::size_t ActiveCount();

    void Run(Action& job, FinishedCallback callback);
    // One frame: when the held job has stopped, call back once and forget it. Returns true
    // when the watcher is done and may be destroyed.
    bool Update();

private:
    static std::vector<std::unique_ptr<ActionBehaviour>>& Active();
};

}  // namespace SudokuBoardCreator
