#pragma once
// Puts the player's resources into the scene: one object "resources" with
// the hint boosters, the lives with their refill timer, and the experience,
// all registered in the shared registry; and the popup that tells the
// player when no hint is left. The composition root calls Build once, after
// the shared data and the popup container exist.
//
// The hint button (owned by the game screen) then does:
//   auto* hints = dynamic_cast<BoosterResource*>(factory->SearchResource(ResourceId::Hint));
//   hints->AddResourceTextElement(&badgeLabel);   // shows the amount, "+" at 0
//   if (hints->UseBooster()) { /* place the hint */ }  // none left: the popup opens
#include <nlohmann/json.hpp>

struct NavigationRefs;
class BoosterResource;
class EventTimer;
class MyUserDataSO;
class MyUserLevelResouce;
class LifeResource;
class ResourceFactory;
namespace engine {
class SceneObject;
}

struct ProgressionObjects {
    ResourceFactory* factory = nullptr;
    BoosterResource* hints = nullptr;
    LifeResource* lives = nullptr;
    EventTimer* lifeRefill = nullptr;
    MyUserLevelResouce* experience = nullptr;  // the player level (Exp_Gained)
    MyUserDataSO* identity = nullptr;
};

class ProgressionSceneBuilder {
public:
    static constexpr const char* OBJECT_NAME = "resources";
    static constexpr int MAX_LIFE = 5;
    static constexpr int MINUTES_RESTORE_LIFE = 30;

    // nav may be null (no popups: the empty-hints notice is only raised on its channel).
    static ProgressionObjects Build(engine::SceneObject& parent, const NavigationRefs* nav);

    // For the state line: {"hints": 3, "lives": 5, "lifeRefillRunning": false, "experience": 0,
    // "level": 1, "levelExpNeeded": 30} (experience: inside the level).
    static nlohmann::ordered_json State(const ProgressionObjects& objects);

private:
    static MyUserLevelResouce& BuildPlayerLevel(engine::SceneObject& root, ResourceFactory* factory);
    static void BuildHintsEmptyPopup(const NavigationRefs& nav);
};
