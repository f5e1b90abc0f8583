#pragma once
// The ice over one frozen cell: a picture of its thickness (three, each drawn for the
// light and the dark theme), a burst of shards when a layer melts, and the cell kept
// unselectable until the ice is gone. A completion wave over the cell melts one layer.
#include <functional>
#include <string>

#include "board/ICell.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class ParticleBurst;
}  // namespace engine
template <class T>
class IVariable;

class CellOutputFrozenMode : public engine::Component {
public:
    static constexpr int FROZEN_DESTROY_AMOUNT = -1;
    static constexpr float THAW_FADE_SECONDS = 0.3f;

    engine::Image* frozenImage = nullptr;
    engine::ParticleBurst* effectFrozenBroken = nullptr;
    IVariable<int>* currentTheme = nullptr;
    // Asked for the cell's thickness now, and told when a wave took a layer.
    std::function<int()> frozenState;
    std::function<void()> onLayerMelted;

    static CellOutputFrozenMode& Build(ICell& cell);
    static std::string PicturePath(int thickness, int theme);
    static std::string ShardPath(int theme);

    void LoadContent(ICell* boardCell);
    void SetFrozenImage();
    void CellAnimationExtended(ICell::CellAnimationName cellAnimationName);
    // A layer went: shards fly, the picture thins or, at 0, fades and the cell opens.
    void UpdateFrozenState();
    void Reset();

    void Update(float deltaTime) override;

private:
    int Theme() const;
    void Listen(bool on);

    ICell* cell = nullptr;
    float fadeLeft = 0.0f;
    int shownTheme = -1;
};
