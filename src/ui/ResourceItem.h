#pragma once
// A resource's icon with an optional amount label. Setup(resource, listen)
// shows the resource and, when listening, follows every later change;
// Setup(icon, amount) shows a reward line that is not owned yet.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class Resource;

class ResourceItem : public engine::Component {
public:
    engine::Image* resourceImage = nullptr;
    std::string beforeresourceAmount;
    engine::Label* resourceAmountDisplay = nullptr;  // optional
    Resource* resource = nullptr;

    void Setup(Resource& shown, bool listen);
    void Setup(const std::string& icon, int amount);
    engine::Rect GetResourceImagePoint() const;
    void OnDestroy() override;

private:
    void OnResourceUpdated(int amount);
    void StopListening();
    bool listening = false;
};
