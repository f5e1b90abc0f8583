/*
 * Builds three popups once and reuses them: the Open methods refill the texts that vary and show
 * the popup, and the buttons report back through hooks. A tap on a result button runs Answer,
 * which claims what is pending with ClaimAndFly, closes the popup and only then calls the hook for
 * the next step. shownResult, shownRewards, claimPending and answering carry the state from
 * OpenResult to that tap, so OpenResult sets all four before the popup appears.
 */
#include "duel/DuelPopups.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "progression/ResourcesClaim.h"
#include "ui/ResourceCounterStrip.h"
#include "ui/DecisionPopupBuilder.h"
#include "ui/LocalizedStrings.h"
#include "ui/StringLocalizedVariable.h"
#include "ui/LocalizedText.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UiKit.h"

namespace {

constexpr const char* LOSS_DISC_ROLE = "cell_wrong";
constexpr const char* LOSS_ICON_ROLE = "digit_wrong";
constexpr float LINE_HEIGHT = 52.0f;
// Room the result card grows by for the counters below the scores.
constexpr float COUNTERS_ROOM = ResourceCounterStrip::HEIGHT + 4.0f * UiKit::STEP;

struct ResultLook {
    const char* messageKey;
    const char* icon;
    const char* primaryKey;
};

// Loss and None share the default look, so an unset result still gets a full set of keys.
ResultLook LookOf(DuelResult result) {
    switch (result) {
        case DuelResult::Win:
            return {"duel_victory", "Icons/trophy.svg", "duel_claim"};
        case DuelResult::Draw:
            return {"duel_draw", "Icons/swords.svg", "duel_claim"};
        default:
            return {"duel_defeat", "Icons/heart.svg", "duel_again"};
    }
}

}  // namespace

DuelPopups& DuelPopups::Build(const NavigationRefs& nav, ResourcesClaim* claim) {
    auto& popups = nav.popupsRoot->AddComponent<DuelPopups>();
    popups.nav = nav;
    popups.claim = claim;
    popups.BuildResult();
    popups.BuildSurrender();
    popups.BuildAbandoned();
    return popups;
}

void DuelPopups::BuildResult() {
    ResourceFactory* resources = claim ? claim->resourceFactory : nullptr;
    // Message, icon and primary label are placeholders here; OpenResult replaces them for each
    // result. The card grows only when a claim step brings a resource factory, because only then
    // is the counter strip built.
    const auto made = DecisionPopupBuilder::Build(
        nav, RESULT,
        {"duel_result_title", "duel_no_reward", "duel_claim", "duel_home", "Icons/trophy.svg", ThemeColors::ACCENT_SOFT,
         ThemeColors::ACCENT},
        resources ? COUNTERS_ROOM : 0.0f);
    resultMessage = made.message;
    resultIcon = made.card->Find("icon_disc/icon")->GetComponent<engine::Image>();
    resultPrimaryText = made.primary->Object().Find("label")->GetComponent<LocalizedText>();
    // The caption's place holds the scores and the rewards.
    engine::SceneObject* caption = made.card->Find("caption");
    const engine::Rect box =
        caption->Layout().Resolve({0.0f, 0.0f, UiKit::POPUP_WIDTH, DecisionPopupBuilder::CARD_HEIGHT});
    caption->SetActive(false);
    // Without counters the steps cancel out and the rewards line sits at box.y + 52. With them it
    // moves down by COUNTERS_ROOM, of which one step lies above the strip and three below it.
    float y = box.y - UiKit::STEP;
    resultScores = &UiKit::PlainText(UiKit::Child(*made.card, "scores", box.x, y, box.width, LINE_HEIGHT), "",
                                     UiKit::BODY, false, ThemeColors::TEXT);
    y += LINE_HEIGHT + UiKit::STEP;
    // The player's counters, as on the classic result: the rewards below
    // them fly up into them once claimed.
    if (resources) {
        counters = &ResourceCounterStrip::Build(*made.card, "counters", box.x, y + UiKit::STEP, box.width,
                                                *resources, *made.card);
        y += COUNTERS_ROOM;
    }
    resultRewards = &UiKit::PlainText(UiKit::Child(*made.card, "rewards", box.x, y, box.width, LINE_HEIGHT), "",
                                      UiKit::BODY, true, ThemeColors::ACCENT);
    // Bound once, so the branch reads shownResult at the tap and not at build time. It has to
    // match the label LookOf chose: "duel_again" for a loss, "duel_claim" for a win or a draw.
    made.primary->onClick.Bind([this] {
        Answer([this] {
            if (shownResult == DuelResult::Loss)
                onPlayAgain.Invoke();
            else
                onBackToDuelScreen.Invoke();
        });
    });
    made.secondary->onClick.Bind([this] { Answer([this] { onHome.Invoke(); }); });
}

void DuelPopups::BuildSurrender() {
    const auto made = DecisionPopupBuilder::Build(nav, SURRENDER,
                                                  {"duel_surrender_title", "duel_surrender_caption", "duel_keep_playing",
                                                   "duel_surrender", "Icons/swords.svg", LOSS_DISC_ROLE, LOSS_ICON_ROLE});
    // The message shows what would be given up: both scores.
    surrenderMessage = made.message;
    made.primary->onClick.Bind([this] { nav.popups->Hide(SURRENDER); });
    made.secondary->onClick.Bind([this] {
        // Hidden before the hook runs, so whatever the surrender opens next does not meet this
        // question still on show.
        nav.popups->Hide(SURRENDER);
        onSurrender.Invoke();
    });
}

void DuelPopups::BuildAbandoned() {
    const auto made =
        DecisionPopupBuilder::Build(nav, ABANDONED,
                                    {"duel_abandoned_title", "duel_abandoned_body", "duel_ok", "duel_home",
                                     "Icons/heart.svg", LOSS_DISC_ROLE, LOSS_ICON_ROLE});
    auto& mode = made.message->Object().AddComponent<LocalizedText>();
    mode.localizedVariable = &LocalizedStrings::Get("mode_battle");
    mode.Refresh();
    // One answer is enough here: the secondary pill goes.
    made.secondary->Object().SetActive(false);
    made.primary->onClick.Bind([this] { nav.popups->Hide(ABANDONED); });
}

void DuelPopups::OpenResult(DuelResult result, const std::string& scoresLine,
                            const std::vector<ResourceData>& rewards) {
    shownResult = result;
    shownRewards = rewards;
    // Without rewards nothing is pending, and Answer closes at once with no claim.
    claimPending = !rewards.empty();
    answering = false;
    const ResultLook look = LookOf(result);
    if (resultMessage) resultMessage->SetText(LocalizedStrings::Text(look.messageKey));
    if (resultIcon) resultIcon->sprite = look.icon;
    if (resultPrimaryText) {
        resultPrimaryText->localizedVariable = &LocalizedStrings::Get(look.primaryKey);
        resultPrimaryText->Refresh();
    }
    if (resultScores) resultScores->SetText(scoresLine);
    if (resultRewards)
        resultRewards->SetText(rewards.empty() ? LocalizedStrings::Text("duel_no_reward")
                                                : ResourcesClaim::DisplayText(rewards));
    nav.popups->OnShowPopup(RESULT);
}

// The first tap sets answering, which stays set until the flight has landed, so a second tap on
// the way can neither close the popup early nor start another step. The next step is wrapped
// together with the close and runs either now or after the flight.
void DuelPopups::Answer(std::function<void()> next) {
    if (answering) return;
    answering = true;
    auto closeAndGoOn = [this, next = std::move(next)] {
        // Flag and popup are dealt with before next, which may start a new duel or change the
        // screen.
        answering = false;
        CloseResult();
        next();
    };
    if (!claimPending) {
        closeAndGoOn();
        return;
    }
    // Dropped before the claim starts, so these rewards cannot be granted a second time.
    claimPending = false;
    ClaimAndFly(std::move(closeAndGoOn));
}

// Every line is stored before the first piece leaves, so a kill in mid-flight
// loses nothing; the pieces only move the counters on.
void DuelPopups::ClaimAndFly(std::function<void()> landed) {
    // With no claim step the hook still fires and landed runs at once; otherwise the popup would
    // stay open.
    if (!claim) {
        onClaimRewards.Invoke();
        landed();
        return;
    }
    claim->SetResources(shownRewards);
    claim->SetAnimationSlots(counters ? counters->FlightsFor(shownRewards)
                                      : std::vector<ResourceSplitAmountAnimation*>{});
    claim->GrantNow();
    onClaimRewards.Invoke();
    if (engine::UiRoot* root = engine::UiRoot::Current(); root && resultRewards) {
        // The layout is brought up to date before the rewards line is measured, so the pieces
        // start from its present centre. With no root or no rectangle the start point is left
        // alone.
        root->UpdateLayout();
        if (auto rect = root->WorldRect(resultRewards->Object())) claim->SetStartPoint(rect->Center());
    }
    claim->FlyGranted(std::move(landed));
}

void DuelPopups::CloseResult() {
    nav.popups->Hide(RESULT);
}

void DuelPopups::OpenSurrender(const std::string& scoresLine) {
    if (surrenderMessage) surrenderMessage->SetText(scoresLine);
    nav.popups->OnShowPopup(SURRENDER);
}

void DuelPopups::OpenAbandoned() {
    nav.popups->OnShowPopup(ABANDONED);
}
