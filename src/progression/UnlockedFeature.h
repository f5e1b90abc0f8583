#pragma once
// A gate on an interface feature: locked while the player level (or another
// stored int) is below unlockedValue. The scene binds what locking means
// (a lock picture, a disabled button) to the two hooks:
//   gate.unlockedValue = 5;  gate.currentValue = &playerLevel;
//   gate.onLockedListener.Bind([&] { lock.SetActive(true); });
//   gate.onUnlockedListener.Bind([&] { lock.SetActive(false); });
//   gate.OnCheckUnlocked();
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "shared/IVariable.h"

namespace engine {
class Label;
}

class UnlockedFeature : public engine::Component {
public:
    static constexpr float DELAY_CHECK = 0.1f;

    bool checkUnlockedStartGame = false;
    engine::Label* unlockedInfo = nullptr;  // optional: "Lv.<level>"
    int unlockedValue = 1;
    IVariable<int>* currentValue = nullptr;
    engine::SceneHook<> onLockedListener;
    engine::SceneHook<> onUnlockedListener;

    // Against `level`, and shows it in the label.
    void OnCheckUnlocked(int level);
    // Against unlockedValue.
    void OnCheckUnlocked();
    bool IsLocked() const { return IsLockedAt(unlockedValue); }

    void Start() override;

private:
    bool IsLockedAt(int level) const;
};
