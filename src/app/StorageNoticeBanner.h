#pragma once
// The banner that tells the player about the preference store: progress
// brought back from the backup, a save that cannot be written for now, and
// saving working again. It slides in at the top over every screen for a few
// seconds, never takes a tap, and stays off (drawing nothing) when there is
// nothing to tell.
#include <array>

#include "engine/core/Component.h"
#include "engine/storage/PreferenceNotice.h"

namespace engine {
class CanvasGroup;
class IPreferenceStore;
class SceneObject;
}  // namespace engine

class StorageNoticeBanner : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float SHOW_SECONDS = 5.0f;
    static constexpr int KIND_COUNT = 6;

    // Builds the banner as the last child of `root`, so that it draws on top.
    static StorageNoticeBanner& Build(engine::SceneObject& root, engine::IPreferenceStore& store);

    void Update(float deltaTime) override;

    // The notice on show, or None.
    engine::PreferenceNoticeKind Showing() const { return showing; }

private:
    static const char* WordKey(engine::PreferenceNoticeKind kind);
    void Show(engine::PreferenceNoticeKind kind);
    void Animate(float deltaTime);

    engine::IPreferenceStore* store = nullptr;
    engine::SceneObject* card = nullptr;
    engine::CanvasGroup* group = nullptr;
    std::array<engine::SceneObject*, KIND_COUNT> texts{};
    int shownSerial = 0;
    engine::PreferenceNoticeKind showing = engine::PreferenceNoticeKind::None;
    float shownFor = 0.0f;
};
