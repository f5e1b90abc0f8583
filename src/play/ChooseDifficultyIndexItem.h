#pragma once
// One entry of the classic difficulty list: the difficulty's localized name
// and the reward a win there gives; a tap starts a game of it. Every choice
// of a difficulty after its first passes the ad placement first. One entry
// starts at most one game until the list sets it up again.
#include <any>
#include <string>

#include "engine/core/SceneHook.h"
#include "ui/ExpandableListHandler.h"
#include "ui/ScrollObject.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine
struct ClassicModeDiffcultData;
class ResourceDataContainerSO;
class VideoAdsSetting;

class ChooseDifficultyIndexItem : public ScrollObject {
public:
    static constexpr const char* FIRST_PLAY_TIME = "FIRST_PLAY_TIME";

    // The reward display: the resource's icon and "+amount".
    struct RewardView {
        engine::Image* icon = nullptr;
        engine::Label* amount = nullptr;
    };

    VideoAdsSetting* watchVideoAds = nullptr;
    engine::Label* gameModeText = nullptr;
    RewardView resourceItem;
    engine::SceneObject* line = nullptr;
    ResourceDataContainerSO* resourcesClaimWinGame = nullptr;
    engine::Button* buttonClicked = nullptr;
    ClassicModeDiffcultData* dataSetting = nullptr;
    bool firstTime = false;
    std::string keySaveFirstPlayTime;

    // dataObject is a ClassicModeDiffcultData*.
    void Setup(const std::any& dataObject, bool isExpanded) override;
    void LoadFirstPlayTime();
    void ChooseDifficultyClicked();
    void ShowAds();

    // Builds a row of the list (140 px) into an empty object: the list's
    // item template.
    static ScrollObject& BuildRow(engine::SceneObject& object);
    // The icon of a resource by its identifier.
    static const char* ResourceIcon(int resourceId);
};
