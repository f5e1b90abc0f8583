#pragma once
// A close button: releasing the pointer on it closes the top popup.
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

class UIPopupContainer;

class ButtonCloseCurrentPopup : public engine::Component, public engine::IPointerClickHandler {
public:
    UIPopupContainer* popupContainer = nullptr;

    void OnPointerClick(const engine::PointerEventData& event) override;
};
