/*
 * Turns experience into levels and plays the result on the bars. The numbers are settled first:
 * SetTotalResourceAmountGained computes the award, saves it and leaves one segment per bar run in
 * eachLevelDatas. UpdateResource then starts the routine that consumes those segments, and
 * FinishAnimation announces the level-up. An award therefore has to come before the UpdateResource
 * that plays it, which ClaimAmount and ClaimPieceLanded keep to.
 */
#include "progression/MyUserLevelResouce.h"

#include "engine/core/Logger.h"
#include "play/Timer.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/LevelAward.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "ui/UIProgressBar.h"
#include "ui/UserMedalItem.h"
#include "util/RangeInt.h"
#include "util/StringUtility.h"

namespace {

// Level 2 comes with the first wins, the following ones with a few games
// each; from level 30 on every level needs the same.
class DefaultThresholds : public ISearch<int, int> {
public:
    // Both ends of a range count. Level 7 lies in 5 to 9 and needs 100; a level outside every
    // range, such as 0, gets the last entry's 320.
    int Search(int level) override {
        static constexpr RangeInt RANGES[] = {{1, 1, 20},    {2, 4, 40},    {5, 9, 100},
                                              {10, 19, 160}, {20, 29, 240}, {30, 1000000, 320}};
        for (const auto& range : RANGES)
            if (range.Contains(level, ComparisonsInRangeType::Min_Equal_And_Max_Equal))
                return range.returnValue;
        return RANGES[std::size(RANGES) - 1].returnValue;
    }
};

}  // namespace

ISearch<int, int>& MyUserLevelResouce::DefaultExpTable() {
    // Built on first use and kept until the program ends, so the pointer that UseSafeExpTable
    // stores stays valid.
    static DefaultThresholds table;
    return table;
}

// Only the probed levels are vouched for; a bad threshold above probeLevels goes unnoticed.
bool MyUserLevelResouce::IsUsableExpTable(ISearch<int, int>& table, int probeLevels) {
    for (int level = 1; level <= probeLevels; ++level)
        if (table.Search(level) < 1) return false;
    return true;
}

// The order matters. The table comes first because the migration and the threshold dereference it.
// The level is raised to at least 1 before Resource::Initialise, so a negative stored level
// becomes 1 here and the base class finds nothing to reset to 0. The guard keeps the later call
// from Resource::Start from scheduling StartUp twice.
void MyUserLevelResouce::Initialise() {
    if (IsInitialised()) return;
    UseSafeExpTable();
    MigrateLegacyExperience();
    if (GetResourceValue() < 1) SaveLevel(1);
    Resource::Initialise();
    levelUpAmount = 0;
    // Reads the stored values at once, so a claim in the first frames counts
    // from the right place; the views follow after the scene has settled.
    currentExp = currentExpSaveAndLoadData ? std::max(0, currentExpSaveAndLoadData->GetValue()) : 0;
    expLevelUp = LevelAward::Threshold(*searchExpLevelUp, Level());
    Timer::Schedule(this, DELAY_START_UP, [this] { StartUp(); });
}

// Afterwards searchExpLevelUp is not null, which the other methods rely on without checking.
void MyUserLevelResouce::UseSafeExpTable() {
    if (searchExpLevelUp && IsUsableExpTable(*searchExpLevelUp)) return;
    engine::Logger::Error(StringUtility::ColorText(
        searchExpLevelUp
            ? "[PlayerLevel] The experience table has a threshold below 1 (or none), which would "
              "never end an award; the default table is used."
            : "[PlayerLevel] No experience table; the default table is used.",
        LogColors::RED));
    searchExpLevelUp = &DefaultExpTable();
}

void MyUserLevelResouce::MigrateLegacyExperience() {
    // The presence of the old key marks the move as still due, and deleting it below is what makes
    // the move happen once.
    if (!legacyExperience || !SaveAndLoadData::HasKey(legacyExperience->GetKeyPrefix())) return;
    const int old = std::max(0, legacyExperience->GetValue());
    const int level = std::max(1, GetResourceValue());
    const int inLevel = currentExpSaveAndLoadData ? std::max(0, currentExpSaveAndLoadData->GetValue()) : 0;
    // The old amount is awarded on top of the level and experience already stored. Levels reached
    // this way raise no levelsAwarded and are not added to levelUpAmount, so no level-up is
    // announced for them.
    const LevelAward award = LevelAward::Compute(level, inLevel, old, *searchExpLevelUp);
    SaveLevel(award.level);
    if (currentExpSaveAndLoadData) currentExpSaveAndLoadData->Save(award.currentExp);
    SaveAndLoadData::DeleteKey(legacyExperience->GetKeyPrefix());
    engine::Logger::Info(StringUtility::ColorText(
        StringUtility::CreateStringWithParams("[PlayerLevel] Stored experience ", old, " becomes level ",
                                              award.level, " with ", award.currentExp, " of ",
                                              award.expLevelUp, "; the old key \"",
                                              legacyExperience->GetKeyPrefix(), "\" is removed."),
        LogColors::CYAN));
}

// Runs DELAY_START_UP seconds after Initialise and reads the store again, because a claim may have
// changed level and experience in between.
void MyUserLevelResouce::StartUp() {
    currentExp = currentExpSaveAndLoadData ? std::max(0, currentExpSaveAndLoadData->GetValue()) : 0;
    expLevelUp = LevelAward::Threshold(*searchExpLevelUp, Level());
    CheckUnlockedNewTitle();
    SetUserMedal();
    // At start benefitData goes from null to the player's tier, which CheckUnlockedNewTitle takes
    // for a new title. Resetting the flag keeps an old tier from being presented as just unlocked.
    if (unlockedNewTitle) unlockedNewTitle->SetValue(false);
    // When a claim has already started the bars, setting them here would cut into the running
    // animation.
    if (!triggerRunProgressAnimtionLevelUp)
        for (UIProgressBar* bar : progressBarLevelUp)
            if (bar)
                bar->SetProgressImmediate(static_cast<float>(expLevelUp), static_cast<float>(currentExp));
    RefreshAmountTexts();
}

// Tiers are compared by address, so the title counts as new only when the search returns another
// tier object. The flag is only raised here; StartUp and the next award lower it.
void MyUserLevelResouce::CheckUnlockedNewTitle() {
    if (!searchBenefitUserLevelData) return;
    const BenefitUserLevelUpData* tier = searchBenefitUserLevelData->Search(Level());
    if (tier != benefitData && unlockedNewTitle) unlockedNewTitle->SetValue(true);
    benefitData = tier;
    if (currentBenefitData) currentBenefitData->SetValue(tier);
}

void MyUserLevelResouce::SetUserMedal() {
    for (UserMedalItem* item : userMedalItems)
        if (item && benefitData) item->Setup(*benefitData, Level());
}

void MyUserLevelResouce::AddProgressBar(UIProgressBar* bar) {
    if (!bar) return;
    progressBarLevelUp.push_back(bar);
    // A bar that joins during an animation shows the final state first and takes part from the
    // next segment on, since the routine walks the list anew for each one.
    bar->SetProgressImmediate(static_cast<float>(expLevelUp), static_cast<float>(currentExp));
}

void MyUserLevelResouce::AddMedalItem(UserMedalItem* item) {
    if (!item) return;
    userMedalItems.push_back(item);
    if (benefitData) item->Setup(*benefitData, Level());
}

void MyUserLevelResouce::SetTotalResourceAmountGained(int exp) {
    totalResourceAmountGained = exp;
    if (unlockedNewTitle) unlockedNewTitle->SetValue(false);
    eachLevelDatas.clear();
    triggerRunProgressAnimtionLevelUp = false;
    // Level() and currentExp are both read here before either is overwritten below; saving the
    // level earlier would count the award from the wrong place.
    const LevelAward award = LevelAward::Compute(Level(), currentExp, exp, *searchExpLevelUp);
    currentExp = award.currentExp;
    if (currentExpSaveAndLoadData) currentExpSaveAndLoadData->Save(currentExp);
    // Added up rather than set: awards that follow each other before the bars finish end in one
    // level-up announcement. FinishAnimation sets it back to 0.
    levelUpAmount += award.levelsGained;
    if (award.levelsGained > 0) {
        if (totalLevelUpAmount) totalLevelUpAmount->SetValue(levelUpAmount);
        SaveLevel(award.level);
    }
    expLevelUp = award.expLevelUp;
    eachLevelDatas = award.segments;
    // Raised after level, experience, threshold and segments are all in place, so a listener reads
    // the finished state.
    if (award.levelsGained > 0) levelsAwarded.Raise(award.levelsGained);
    if (displayLogger)
        engine::Logger::Info("[PlayerLevel] +", exp, " exp: level ", award.level, ", ", currentExp, " of ",
                             expLevelUp, ", ", award.levelsGained, " levels gained");
}

// Writes the level without invoking hooks or refreshing labels, so the texts keep the old level
// until FinishAnimation.
void MyUserLevelResouce::SaveLevel(int level) {
    SaveAmount(level);
}

// Unlike the base method this adds nothing to the stored amount. The first call after an award
// starts the routine; the flag keeps the award's other pieces from starting it again. An exp of 0
// goes to the decreased hook.
void MyUserLevelResouce::UpdateResource(int exp) {
    if (!triggerRunProgressAnimtionLevelUp && !eachLevelDatas.empty()) {
        triggerRunProgressAnimtionLevelUp = true;
        StartRoutine(RunProgressAnimation());
    }
    if (exp > 0)
        onResourceIncreased.Invoke(exp);
    else
        onResourceDecreased.Invoke(exp);
    onUpdateResourceExtened.Invoke(exp);
}

// The award is stored in full here either way. When animated, the bars wait for the first
// ClaimPieceLanded.
void MyUserLevelResouce::ClaimAmount(int amount, bool animated) {
    SetTotalResourceAmountGained(amount);
    // Without flying pieces nothing else would start the bars.
    if (!animated) UpdateResource(amount);
}

void MyUserLevelResouce::ClaimPieceLanded(int piece) {
    UpdateResource(piece);
}

engine::Routine MyUserLevelResouce::RunProgressAnimation() {
    while (!eachLevelDatas.empty()) {
        co_await engine::WaitSeconds{DELAY_SEGMENT};
        // Each wait hands control back, and an award made meanwhile may have emptied the list, so
        // it is checked again before front() and before the erase.
        if (eachLevelDatas.empty()) break;
        // A copy, because the callbacks below use it later and the list entry is erased after the
        // wait.
        const EachLevelData segment = eachLevelDatas.front();
        for (UIProgressBar* bar : progressBarLevelUp) {
            if (!bar) continue;
            bar->SetProgressAnimation(
                static_cast<float>(segment.currentExpLevelUp), static_cast<float>(segment.exp_),
                [this, bar, segment](float) {
                    // Without a next threshold the bar stays where it stopped. Otherwise the level
                    // is full, and the bar is set up for the next one. Level() is already the
                    // award's final level, so the first filled bar brings the final tier and
                    // medal.
                    if (segment.nextExpLevelUp <= 0) return;
                    CheckUnlockedNewTitle();
                    SetUserMedal();
                    bar->SetProgressImmediate(static_cast<float>(segment.nextExpLevelUp));
                });
        }
        // Waits out the fill and a short pause, so that the next segment does not start on a
        // moving bar.
        co_await engine::WaitSeconds{UIProgressBar::FILL_SECONDS + PAUSE_AFTER_SEGMENT};
        if (!eachLevelDatas.empty()) eachLevelDatas.erase(eachLevelDatas.begin());
    }
    FinishAnimation();
}

void MyUserLevelResouce::FinishAnimation() {
    // Cleared first, so listeners called below find IsAnimating() false.
    triggerRunProgressAnimtionLevelUp = false;
    // A bar that never played (no bars in the scene) still ends on the tier.
    CheckUnlockedNewTitle();
    SetUserMedal();
    // levelUpAmount is reset only after the event and the hook, which can still read how many
    // levels were gained. An award without a level-up skips to the last hook, which is invoked in
    // both cases.
    if (levelUpAmount > 0) {
        if (evtLevelUp) evtLevelUp->Raise(Level());
        onLevelUpFinishAnimtion.Invoke();
        levelUpAmount = 0;
        RefreshAmountTexts();
    }
    onProgressBarFinishAnimtion.Invoke();
}

std::string MyUserLevelResouce::AmountText() const {
    return StringUtility::CreateStringWithParams("Lv.", GetResourceValue());
}
