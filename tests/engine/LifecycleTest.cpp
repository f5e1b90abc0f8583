// The hooks of a component, in the order a game engine calls them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

using engine::Component;
using engine::Scene;
using engine::SceneObject;

// Writes every hook it receives as "name:Hook" into a shared journal.
class Recording : public Component {
public:
    // The journal is held by reference, so it must outlive the component. The tests declare it
    // before the Scene, because the scene's destructor can still fire OnDisable and OnDestroy into
    // it.
    Recording(std::vector<std::string>& out, std::string label) : journal(out), name(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // The counter moves before onUpdate is called, so an update whose callback throws is still
    // counted.
    void Update(float dt) override {
        lastDelta = dt;
        ++updates;
        if (logUpdates) Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate(float dt) override {
        lastFixed = dt;
        ++fixedUpdates;
        if (logUpdates) Note("FixedUpdate");
    }
    void LateUpdate(float) override {
        if (logUpdates) Note("LateUpdate");
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::vector<std::string>& journal;
    std::string name;
    // Off by default, so that tests comparing the whole journal see only the one-off hooks and not
    // an entry for every tick.
    bool logUpdates = false;
    int updates = 0;
    int fixedUpdates = 0;
    float lastDelta = 0.0f;
    float lastFixed = 0.0f;
    // Lets a test run code in the middle of the scene's update walk, for example to destroy or
    // create objects there. Empty means no callback.
    std::function<void(Recording&)> onUpdate;

private:
    // The label tells several recorders in one journal apart: label "hero" and hook "Awake" give
    // "hero:Awake".
    void Note(const char* hook) { journal.push_back(name + ":" + hook); }
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, WholeLifeInOrder) {
    Journal journal;
    {
        Scene scene;
        engine::FrameLoop loop(scene);
        SceneObject& object = scene.CreateObject("hero");
        auto& hero = object.AddComponent<Recording>(journal, "hero");
        EXPECT_EQ(journal, (Journal{"hero:Awake", "hero:OnEnable"}));  // at once when created active
        hero.logUpdates = true;
        // 0.02 is one whole fixed step, so this single frame shows the full order: Start first,
        // then FixedUpdate, Update and LateUpdate.
        loop.Frame(0.02f);
        EXPECT_EQ(journal, (Journal{"hero:Awake", "hero:OnEnable", "hero:Start", "hero:FixedUpdate",
                                    "hero:Update", "hero:LateUpdate"}));
        // With update logging off, the comparison after the last Frame() covers the teardown hooks
        // alone.
        hero.logUpdates = false;
        journal.clear();
        loop.Pause();
        loop.Resume();
        loop.Quit();
        loop.Quit();  // once only
        // Destroy() only marks the object. The journal is unchanged by it, and OnDisable and
        // OnDestroy arrive with the next frame, which still does this work after Quit.
        object.Destroy();
        EXPECT_EQ(journal, (Journal{"hero:Pause(true)", "hero:Pause(false)", "hero:Quit"}));
        loop.Frame();
        EXPECT_EQ(journal, (Journal{"hero:Pause(true)", "hero:Pause(false)", "hero:Quit", "hero:OnDisable",
                                    "hero:OnDestroy"}));
        EXPECT_EQ(scene.Find("hero"), nullptr);
        EXPECT_EQ(scene.Root().ChildCount(), 0u);
    }
}

TEST(Lifecycle, StartRunsOnceInTheNextTickBeforeTheFirstUpdate) {
    Journal journal;
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Recording>(journal, "a");
    EXPECT_EQ(journal.size(), 2u);  // Awake, OnEnable; no Start yet
    scene.Tick(0.01f);
    scene.Tick(0.01f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:Start"), 1);
    // Two ticks give two updates, so the tick that runs Start also runs the first Update.
    EXPECT_EQ(a.updates, 2);
    EXPECT_FLOAT_EQ(a.lastDelta, 0.01f);
}

TEST(Lifecycle, InactiveObjectWaitsForItsFirstActivation) {
    Journal journal;
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    // The parent is switched off before the child exists, so AddComponent below cannot call Awake
    // at once. The child itself is never switched off; its inactivity comes from the parent alone.
    parent.SetActive(false);
    SceneObject& child = parent.AddChild("child");
    auto& c = child.AddComponent<Recording>(journal, "c");
    scene.Tick(0.1f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(c.updates, 0);
    parent.SetActive(true);
    // The hooks held back by AddComponent fire inside SetActive, without waiting for a tick.
    EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
    // Off and on again before any tick has run while active. Start is still owed after this and
    // comes in the tick below, once, after the second OnEnable.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));  // Awake once
    scene.Tick(0.1f);
    EXPECT_EQ(journal.back(), "c:Start");
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotEnabledNorUpdated) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("o");
    object.SetActive(false);
    auto& c = object.AddComponent<Recording>(journal, "c");
    // Disabled while the object is still inactive, before Awake has run. Activation then wakes the
    // component but leaves out OnEnable, since that hook needs both an active object and an
    // enabled component.
    c.SetEnabled(false);
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c:Awake"}));
    scene.Tick(0.1f);
    EXPECT_EQ(c.updates, 0);
    // OnEnable comes at once from SetEnabled, while Start still waits for the next tick.
    c.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
    scene.Tick(0.1f);
    EXPECT_EQ(journal.back(), "c:Start");
    // One, not two: the tick made while the component was disabled did not count.
    EXPECT_EQ(c.updates, 1);
}

TEST(Lifecycle, FixedUpdateRunsAtTheFixedStepForAccumulatedTime) {
    Journal journal;
    Scene scene;
    auto& c = scene.CreateObject("o").AddComponent<Recording>(journal, "c");
    // Half a step: the time is kept, and 0.01 + 0.01 = 0.02 in the next tick makes the first fixed
    // step.
    scene.Tick(0.01f);
    EXPECT_EQ(c.fixedUpdates, 0);
    scene.Tick(0.01f);
    EXPECT_EQ(c.fixedUpdates, 1);
    scene.Tick(0.05f);  // 0.05 more: two steps, 0.01 carried
    EXPECT_EQ(c.fixedUpdates, 3);
    // The hook is given the fixed step, not the frame's time, although the last frame was 0.05
    // long.
    EXPECT_FLOAT_EQ(c.lastFixed, Scene::FIXED_STEP);
    engine::FrameLoop loop(scene);
    loop.RunSeconds(1.0f);  // fifty steps of 0.02 in one second, whatever the frame rate
    // 1.0 / 0.02 = 50 steps on top of the 3 already counted. The tolerance of one covers the 0.01
    // carried over and the rounding of summed floats.
    EXPECT_NEAR(c.fixedUpdates, 3 + 50, 1);
}

TEST(Lifecycle, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    Journal journal;
    Scene scene;
    SceneObject& first = scene.CreateObject("first");
    SceneObject& victim = scene.CreateObject("victim");
    SceneObject& grandChild = victim.AddChild("inner");
    auto& a = first.AddComponent<Recording>(journal, "a");
    auto& v = victim.AddComponent<Recording>(journal, "v");
    grandChild.AddComponent<Recording>(journal, "g");
    // Gets Start out of the way for all three components, so that the cleared journal later holds
    // only what the destruction causes.
    scene.Tick(0.01f);
    journal.clear();
    bool victimAliveAfterDestroy = false;
    a.onUpdate = [&](Recording&) {
        victim.Destroy();
        victim.Destroy();  // twice is once
        // Still there until the end of the frame, but logically gone.
        victimAliveAfterDestroy = victim.IsDestroyed() && scene.Root().ChildCount() == 2;
    };
    // The victim would now log its updates. The expected journal has no "v:Update", which shows
    // that an object destroyed earlier in the same walk is passed over.
    v.logUpdates = true;
    // The carried 0.01 plus 0.005 makes 0.015, still below 0.02.
    scene.Tick(0.005f);  // no fixed step in this frame
    EXPECT_TRUE(victimAliveAfterDestroy);
    // The subtree is handled in two rounds, parent before child in each: OnDisable for both
    // components, and only then OnDestroy for both.
    EXPECT_EQ(journal,
              (Journal{"v:OnDisable", "g:OnDisable", "v:OnDestroy", "g:OnDestroy"}));  // subtree included
    EXPECT_EQ(scene.Root().ChildCount(), 1u);
    EXPECT_EQ(scene.Find("victim"), nullptr);
}

TEST(Lifecycle, ComponentsAddedDuringAFrameJoinTheNextWalk) {
    Journal journal;
    Scene scene;
    SceneObject& spawner = scene.CreateObject("spawner");
    auto& s = spawner.AddComponent<Recording>(journal, "s");
    scene.Tick(0.01f);
    Recording* spawned = nullptr;
    bool spawnedOnce = false;
    s.onUpdate = [&](Recording&) {
        // Without this check the second tick would spawn everything again and point spawned at a
        // newer component, whose update count would be 0.
        if (spawnedOnce) return;
        spawnedOnce = true;
        SceneObject& child = scene.CreateObject("spawned");
        spawned = &child.AddComponent<Recording>(journal, "n");
        spawned->logUpdates = true;
        // A lot of new components must not disturb the walk in progress.
        for (int i = 0; i < 100; ++i) scene.CreateObject("filler").AddComponent<Recording>(journal, "f");
    };
    journal.clear();
    scene.Tick(0.01f);
    ASSERT_NE(spawned, nullptr);
    // Awake and OnEnable ran inside AddComponent, yet the new component gets no Update in the
    // frame that created it.
    EXPECT_EQ(spawned->updates, 0);
    EXPECT_EQ(journal[0], "n:Awake");
    EXPECT_EQ(journal[1], "n:OnEnable");
    journal.clear();
    scene.Tick(0.01f);
    // It was added ahead of the hundred fillers, so its Start is the first entry of the next tick.
    EXPECT_EQ(journal[0], "n:Start");
    EXPECT_EQ(spawned->updates, 1);
}

TEST(Lifecycle, DestroyedComponentAloneLeavesItsObject) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("o");
    auto& c = object.AddComponent<Recording>(journal, "c");
    object.AddComponent<Recording>(journal, "d");
    scene.Tick(0.01f);
    journal.clear();
    c.Destroy();
    // The lookup goes past the marked component to the second one of the same type, even before
    // the tick that removes the first.
    EXPECT_EQ(object.GetComponent<Recording>()->name, "d");  // a destroyed one is not found
    scene.Tick(0.01f);
    EXPECT_EQ(journal, (Journal{"c:OnDisable", "c:OnDestroy"}));
    EXPECT_EQ(object.Components().size(), 1u);
}

TEST(Lifecycle, NeverActivatedObjectGetsNoHooksWhenDestroyed) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("o");
    object.SetActive(false);
    // Added to an inactive object, so Awake never runs. Teardown hooks are held back from a
    // component that was never woken, yet the object is still removed from the tree.
    object.AddComponent<Recording>(journal, "c");
    object.Destroy();
    scene.Tick(0.01f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

TEST(Lifecycle, SceneDestructorDisablesAndDestroysEverything) {
    Journal journal;
    {
        Scene scene;
        scene.CreateObject("a").AddComponent<Recording>(journal, "a");
        scene.Tick(0.01f);
        journal.clear();
    }
    // The journal stands outside the block, so it can be read after the scene is gone. No tick is
    // needed here: the destructor itself runs both hooks.
    EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, PauseAndQuitReachOnlyActiveComponents) {
    Journal journal;
    Scene scene;
    scene.CreateObject("on").AddComponent<Recording>(journal, "on");
    SceneObject& off = scene.CreateObject("off");
    off.AddComponent<Recording>(journal, "off");
    // This component was awake and enabled until now, so it is the present state that keeps Pause
    // and Quit from it, not a missing Awake.
    off.SetActive(false);
    journal.clear();
    scene.SetPaused(true);
    scene.SetPaused(true);  // no change, no hook
    scene.Quit();
    EXPECT_EQ(journal, (Journal{"on:Pause(true)", "on:Quit"}));
    EXPECT_TRUE(scene.QuitRequested());
}

TEST(Lifecycle, ExceptionInAHookStaysInsideTheFrame) {
    Journal journal;
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Recording>(journal, "a");
    auto& b = scene.CreateObject("b").AddComponent<Recording>(journal, "b");
    a.onUpdate = [](Recording&) { throw std::runtime_error("boom"); };
    EXPECT_NO_THROW(scene.Tick(0.01f));
    // An exception that merely ended the walk early would also pass the check above. This one
    // shows that the other component still gets its update.
    EXPECT_EQ(b.updates, 1);
}

TEST(Lifecycle, ReparentingChangesActivity) {
    Journal journal;
    Scene scene;
    SceneObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    SceneObject& shown = scene.CreateObject("shown");
    SceneObject& item = shown.AddChild("item");
    item.AddComponent<Recording>(journal, "i");
    journal.clear();
    // The item's own active flag is untouched. Moving below an inactive parent is enough to fire
    // OnDisable, and moving back fires OnEnable without a second Awake.
    item.SetParent(hidden);
    EXPECT_EQ(journal, (Journal{"i:OnDisable"}));
    EXPECT_EQ(item.Path(), "hidden/item");
    EXPECT_EQ(scene.Find("hidden/item"), &item);
    item.SetParent(shown);
    EXPECT_EQ(journal, (Journal{"i:OnDisable", "i:OnEnable"}));
    // The tree is now shown/item/hidden, so the next call would hang item below its own child and
    // cut both off from the root. Its parent therefore stays as it was.
    hidden.SetParent(item);
    item.SetParent(hidden);  // below itself: refused
    EXPECT_EQ(item.Parent(), &shown);
}

TEST(Lifecycle, SiblingOrder) {
    Scene scene;
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    SceneObject& c = scene.CreateObject("c");
    // Turns a, b, c into b, c, a. Moving c to index 0 afterwards gives c, b, a.
    a.SetAsLastSibling();
    EXPECT_EQ(scene.Root().Child(0), &b);
    EXPECT_EQ(scene.Root().Child(2), &a);
    c.SetSiblingIndex(0);
    EXPECT_EQ(c.SiblingIndex(), 0u);
    // Three children use indexes 0 to 2; an index past the end gives null.
    EXPECT_EQ(scene.Root().Child(3), nullptr);
}

TEST(Lifecycle, FindComponentSkipsInactiveUnlessAsked) {
    Journal journal;
    Scene scene;
    SceneObject& off = scene.CreateObject("off");
    off.SetActive(false);
    // The component's object is switched on itself but sits below an inactive parent, so the
    // search has to judge activity through the hierarchy.
    off.AddChild("deep").AddComponent<Recording>(journal, "deep");
    EXPECT_EQ(scene.FindComponent<Recording>(), nullptr);
    ASSERT_NE(scene.FindComponent<Recording>(true), nullptr);
    EXPECT_EQ(scene.FindComponent<Recording>(true)->name, "deep");
}

}  // namespace
