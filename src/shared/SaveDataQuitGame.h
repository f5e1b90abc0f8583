#pragma once
// The save-on-pause hook: SaveData runs when the app is paused (not on
// resume) and when it quits. It is not held back in the first seconds, unlike
// the listed shared assets of RunExtendedSOMethodsOnHierachy. The list is
// cleared when the component is destroyed.
//
//   SaveDataQuitGame::RemoveSaveData({this, &GameModeFactory::SaveCurrentGame});
//   SaveDataQuitGame::AddSaveData({this, &GameModeFactory::SaveCurrentGame});
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class SaveDataQuitGame : public engine::Component {
public:
    using Listener = engine::Event<>::Listener;

    static engine::Event<>& SaveData();
    static void AddSaveData(const Listener& listener) { SaveData().Subscribe(listener); }
    static void RemoveSaveData(const Listener& listener) { SaveData().Unsubscribe(listener); }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};
