#pragma once
// One page of the page scroller as its listeners see it after a move.
namespace engine {
class SceneObject;
}

struct ScrollSnapSendData {
    engine::SceneObject* obj = nullptr;
    bool visible = false;
    int index = 0;
};
