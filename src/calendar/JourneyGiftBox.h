#pragma once
// The gift box beside a bonus node of the journey map: closed while its
// reward waits, open once it has been obtained. It opens with a short shake
// and pop when the play mode hands its reward out.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Tween.h"
#include "play/IRewardBoxView.h"

class JourneyGiftBox : public engine::Component, public IRewardBoxView {
public:
    static constexpr float SIZE = 96.0f;
    static constexpr float OPEN_SECONDS = 0.35f;

    engine::SceneObject* closedObj = nullptr;
    engine::SceneObject* openObj = nullptr;

    // The box's objects into `object` (sized SIZE x SIZE by the caller).
    static JourneyGiftBox& Build(engine::SceneObject& object);

    // The obtained or waiting look at once.
    void VisibleCompletedObjsImmediately(bool obtained);
    void PlayCompleteAnimation(std::function<void()> finished) override;
    bool ShowsObtained() const { return obtained; }

private:
    bool obtained = false;
    engine::Tween animation;
};
