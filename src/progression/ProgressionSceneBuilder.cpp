/*
 * Assembles the player's resources under one scene object and returns plain pointers to them in
 * ProgressionObjects. Each resource goes through the same steps: add the component, hand in its
 * store, icons and channels, then call Initialise, which repairs the stored amount and registers
 * the resource with the factory. Anything handed in later would be missed by that step. The
 * identity is loaded after the resources, and State reads the returned pointers for a summary.
 */
#include "progression/ProgressionSceneBuilder.h"

#include "engine/core/SceneObject.h"
#include "progression/BoosterResource.h"
#include "progression/EventTimer.h"
#include "engine/ui/MarkupParser.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/MyUserDataSO.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/LifeResource.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourcesPathProgression.h"
#include "shared/BoolVariable.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/IntVariableSO.h"
#include "util/SearchIntValueInRangeIntSO.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedStrings.h"
#include "ui/NavigationRefs.h"
#include "ui/PopupFrameBuilder.h"
#include "ui/StringLocalizedVariable.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"

namespace {

// Has to run before Initialise, which reads resourceValue and registers through resourceFactory.
// It does not set resourceId: lives and level do that in their constructors, the hints in Build.
void Configure(Resource& resource, ResourceFactory* factory, const char* amountPath, const char* whiteIcon,
               const char* colourIcon) {
    resource.resourceFactory = factory;
    resource.resourceValue = SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(amountPath);
    resource.resourceIconWhite = whiteIcon;
    resource.resourceIconColor = colourIcon;
}

}  // namespace

ProgressionObjects ProgressionSceneBuilder::Build(engine::SceneObject& parent, const NavigationRefs* nav) {
    ProgressionObjects made;
    made.factory =
        SearchDataFromResourcesFolder::Get<ResourceFactory>(ResourcesPathProgression::RESOURCE_FACTORY);
    engine::SceneObject& root = parent.AddChild(OBJECT_NAME);

    engine::SceneObject& hintObject = root.AddChild("hint_booster");
    auto& hints = hintObject.AddComponent<BoosterResource>();
    hints.resourceId = ResourceId::Hint;
    Configure(hints, made.factory, ResourcesPathProgression::HINT_BOOSTER_SAVE_AND_LOAD_DATA,
              "Icons/bulb.svg", "Icons/bulb.svg");
    auto* amountChanged = SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(
        ResourcesPathProgression::EVT_HINT_BOOSTER_AMOUNT_CHANGED);
    auto* empty = SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(
        ResourcesPathProgression::EVT_HINT_BOOSTER_EMPTY);
    // The channel carries the new amount, not the change passed to the hook.
    // Resource::UpdateResource saves before it invokes this hook, so a change of -1 on 3 hints
    // announces 2. Capturing hints by reference works because the hook is a member of that same
    // object.
    hints.onUpdateResourceExtened.Bind([amountChanged, &hints](int) {
        if (amountChanged) amountChanged->Raise(hints.GetResourceValue());
    });
    // Copied out so that the hook below holds the container itself and does not depend on how long
    // nav lives.
    UIPopupContainer* popups = nav ? nav->popups : nullptr;
    hints.onPurchaseFailed.Bind([empty, popups, &hints] {
        if (empty) empty->Raise(hints.GetResourceValue());
        // Looked up when a purchase fails, not now: the popup is built only at the end of Build,
        // and not at all without a popup root.
        if (popups && popups->FindPopup(ConstValue::POPUP_SUGGEST_HINT))
            popups->OnShowPopup(ConstValue::POPUP_SUGGEST_HINT);
    });
    hints.Initialise();
    made.hints = &hints;

    engine::SceneObject& lifeObject = root.AddChild("lives");
    auto& refill = lifeObject.AddComponent<EventTimer>();
    // The timer and MINUTE_RESTORE_LIFE below take their period from one constant, so the two
    // agree on 30 minutes. Changing only one of them would break that.
    refill.totalMinutesEndEvent = MINUTES_RESTORE_LIFE;
    refill.StartUp();
    auto& lives = lifeObject.AddComponent<LifeResource>();
    Configure(lives, made.factory, ResourcesPathProgression::LIFE_SAVE_AND_LOAD_DATA, "Icons/heart.svg",
              "Icons/heart.svg");
    // Limit, period, cooldown, text and timer are all in place before Initialise runs.
    lives.maxLife = MAX_LIFE;
    lives.MINUTE_RESTORE_LIFE = MINUTES_RESTORE_LIFE;
    lives.cooldownRestoreTime = SearchDataFromResourcesFolder::Get<IVariable<float>>(
        ResourcesPathProgression::COOLDOWN_RESTORE_LIFE_TIME);
    lives.fullLocalized = &LocalizedStrings::Get(ResourcesPathProgression::KEY_LIFE_FULL);
    lives.restoreLifeTime = &refill;
    lives.Initialise();
    made.lives = &lives;
    made.lifeRefill = &refill;

    made.experience = &BuildPlayerLevel(root, made.factory);
    made.identity = SearchDataFromResourcesFolder::Get<MyUserDataSO>(ResourcesPathProgression::MY_USER_DATA);
    // Loading here has the identity ready when Build returns. It also saves and announces it, so
    // listeners that should hear this first announcement must already be attached.
    if (made.identity) made.identity->Load();
    // <sprite index=N> in reward texts is the icon of resource N + 1.
    engine::MarkupParser::SetSpriteSheet({"Icons/bulb.svg", "Icons/heart.svg", "Icons/star.svg"});

    // The popup needs both the container and a root to be built in. Without them the hook above
    // still raises the empty channel and shows nothing.
    if (nav && nav->popups && nav->popupsRoot) BuildHintsEmptyPopup(*nav);
    return made;
}

// Hands the level its two stores, the level number and the experience inside it, together with the
// tables and channels it reports to. Every pointer is set before Initialise, which already uses
// the stores and the threshold table.
MyUserLevelResouce& ProgressionSceneBuilder::BuildPlayerLevel(engine::SceneObject& root, ResourceFactory* factory) {
    using Paths = ResourcesPathProgression;
    engine::SceneObject& object = root.AddChild("player_level");
    auto& level = object.AddComponent<MyUserLevelResouce>();
    Configure(level, factory, Paths::USER_LEVEL_SAVE_AND_LOAD_DATA, "Icons/star.svg", "Icons/star.svg");
    level.currentExpSaveAndLoadData =
        SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(Paths::USER_LEVEL_CURRENT_EXP_SAVE_AND_LOAD_DATA);
    // The old store is only a source: Initialise moves its experience into the two stores above
    // and deletes its key.
    level.legacyExperience =
        SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(Paths::EXP_GAINED_SAVE_AND_LOAD_DATA);
    level.unlockedNewTitle = SearchDataFromResourcesFolder::Get<BoolVariable>(Paths::UNLOCKED_NEW_TITLE);
    level.searchBenefitUserLevelData =
        SearchDataFromResourcesFolder::Get<BenefitUserLevelUpDataContainerSO>(Paths::BENEFIT_CONTAINER);
    level.currentBenefitData =
        SearchDataFromResourcesFolder::Get<IVariable<const BenefitUserLevelUpData*>>(Paths::CURRENT_BENEFIT_DATA);
    level.totalLevelUpAmount = SearchDataFromResourcesFolder::Get<IntVariableSO>(Paths::TOTAL_LEVEL_UP_AMOUNT);
    // May be null or hold unusable thresholds; Initialise then switches to the default table.
    level.searchExpLevelUp = SearchDataFromResourcesFolder::Get<SearchIntValueInRangeIntSO>(Paths::SEARCH_EXP_LEVEL_UP);
    level.evtLevelUp = SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(Paths::EVT_LEVEL_UP);
    // Resource::Start would call this in the first frame too. Calling it here registers the level
    // and fills its numbers before Build returns, and the later call does nothing.
    level.Initialise();
    return level;
}

void ProgressionSceneBuilder::BuildHintsEmptyPopup(const NavigationRefs& nav) {
    constexpr float CARD_HEIGHT = 600.0f;
    auto frame =
        PopupFrameBuilder::Build(nav, ConstValue::POPUP_SUGGEST_HINT, "hint_none_title", CARD_HEIGHT);
    // Starting at 48 and 96 narrower than the popup, the body keeps a margin of 48 on both sides.
    // Its height is whatever the frame leaves between contentTop and contentBottom.
    engine::SceneObject& body =
        UiKit::Child(*frame.card, "body", 48.0f, frame.contentTop, UiKit::POPUP_WIDTH - 96.0f,
                     frame.contentBottom - frame.contentTop);
    UiKit::Text(body, "hint_none_body", UiKit::BODY, false, ThemeColors::TEXT_SECONDARY);
}

// Works on a partly filled or empty ProgressionObjects: a missing resource reports 0 and a missing
// timer false. The level falls back to 1, the lowest level Initialise stores. The ordered JSON
// type keeps the keys in the order they are set here.
nlohmann::ordered_json ProgressionSceneBuilder::State(const ProgressionObjects& objects) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    state["hints"] = objects.hints ? objects.hints->GetResourceValue() : 0;
    state["lives"] = objects.lives ? objects.lives->GetResourceValue() : 0;
    state["lifeRefillRunning"] = objects.lifeRefill && objects.lifeRefill->IsEventPlaying();
    // Experience inside the level, the level and what the level needs.
    state["experience"] = objects.experience ? objects.experience->CurrentExp() : 0;
    state["level"] = objects.experience ? objects.experience->Level() : 1;
    state["levelExpNeeded"] = objects.experience ? objects.experience->ExpLevelUp() : 0;
    return state;
}
