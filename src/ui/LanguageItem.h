#pragma once
// One row of the language list: flag, native name and a check mark on the
// chosen language. A tap on another language stores and announces it.
#include <cstdint>

#include "engine/core/Math.h"
#include "shared/IGameEvent.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IVariable.h"
#include "ui/ScrollObject.h"
#include "ui/SpriteData.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

class LanguageItem : public ScrollObject {
public:
    engine::Label* countryNameText = nullptr;
    engine::Image* flagImage = nullptr;
    engine::SceneObject* checkObj = nullptr;
    IVariable<engine::Color>* colorTextNormal = nullptr;
    IVariable<engine::Color>* colorTextSelected = nullptr;
    SpriteData dataSetting;
    IGameEvent<int>* evtLanguageIndexChange = nullptr;
    ISaveAndLoadData<int>* currentLanguageIndex = nullptr;

    void Initialize(const std::any& dataObject) override;
    void Setup(const std::any& dataObject, bool isExpanded) override;
    void Collapsed() override {}
    void Removed() override {}
    void OnDestroy() override;

    void OnChangeLanguageClicked();
    void VisibleHighLight(bool visible);
    bool IsHighlighted() const { return highlighted; }
    // Keeps the name's colour right after a theme change.
    void LateUpdate(float deltaTime) override;

private:
    void LoadComponents();
    void OnLanguageIndexChange(int index);
    bool highlighted = false;
    std::uint64_t assetGeneration = 0;
};
