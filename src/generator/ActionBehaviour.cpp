#include "generator/ActionBehaviour.h"

#include <algorithm>

namespace SudokuBoardCreator {

std::vector<std::unique_ptr<ActionBehaviour>>& ActionBehaviour::Active() {
    // Only the main thread touches the list: jobs never see their watcher.
    static std::vector<std::unique_ptr<ActionBehaviour>> active;
    return active;
}

ActionBehaviour& ActionBehaviour::StartAction(Action& job, FinishedCallback callback) {
    auto& watcher = Active().emplace_back(std::make_unique<ActionBehaviour>());
    watcher->Run(job, std::move(callback));
    return *watcher;
}

void ActionBehaviour::UpdateAll() {
    auto& active = Active();
    // A callback may start another job, which appends to the list: walk a snapshot.
    std::vector<ActionBehaviour*> now;
    for (auto& w : active) now.push_back(w.get());
    std::vector<ActionBehaviour*> done;
    for (ActionBehaviour* w : now)
        if (w->Update()) done.push_back(w);
    std::erase_if(active, [&](const std::unique_ptr<ActionBehaviour>& w) {
        return std::find(done.begin(), done.end(), w.get()) != done.end();
    });
}

std::size_t ActionBehaviour::ActiveCount() {
    return Active().size();
}

void ActionBehaviour::Run(Action& job, FinishedCallback callback) {
    action = &job;
    finishedCallback = std::move(callback);
    job.StartAction();
}

bool ActionBehaviour::Update() {
    if (action == nullptr) return true;
    if (!action->Stopped()) return false;
    Action* job = action;
    action = nullptr;
    if (finishedCallback) finishedCallback(*job);
    return true;
}

}  // namespace SudokuBoardCreator
