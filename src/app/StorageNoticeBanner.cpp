/*
 * Polls the preference store on each update and shows a new notice as a card that fades and slides
 * in, stays a while and fades out. Build prepares one hidden text per kind; Show picks one and
 * restarts the clock, and Animate derives opacity, position and the end from that clock alone.
 * Build also sets the store, which Update uses without a test, so the banner must be made through
 * it.
 */
#include "app/StorageNoticeBanner.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/storage/IPreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"

namespace {

using engine::PreferenceNoticeKind;

constexpr float CARD_X = 36.0f;
constexpr float CARD_Y = 48.0f;
constexpr float CARD_WIDTH = 1008.0f;
constexpr float CARD_HEIGHT = 192.0f;
constexpr float FRAME = 3.0f;
constexpr float SLIDE = 36.0f;  // the card comes down this far while it fades in

}  // namespace

// The key serves both as the text's key and as its object's name. A null result marks a kind that
// has nothing to say, and Show relies on it.
const char* StorageNoticeBanner::WordKey(PreferenceNoticeKind kind) {
    switch (kind) {
        case PreferenceNoticeKind::RestoredFromBackup:
            return "storage_notice_restored";
        case PreferenceNoticeKind::StartedFresh:
            return "storage_notice_fresh";
        case PreferenceNoticeKind::ReadOnly:
            return "storage_notice_read_only";
        case PreferenceNoticeKind::NotSaving:
            return "storage_notice_not_saving";
        case PreferenceNoticeKind::SavingAgain:
            return "storage_notice_saving_again";
        case PreferenceNoticeKind::None:
            break;
    }
    return nullptr;
}

StorageNoticeBanner& StorageNoticeBanner::Build(engine::SceneObject& root, engine::IPreferenceStore& store) {
    engine::SceneObject& layer = root.AddChild("storage_notice");
    layer.Layout().Stretch();
    layer.AddComponent<engine::SafeArea>();
    auto& banner = layer.AddComponent<StorageNoticeBanner>();
    banner.store = &store;

    engine::SceneObject& card = UiKit::Child(layer, "card", CARD_X, CARD_Y, CARD_WIDTH, CARD_HEIGHT);
    // A hairline frame keeps the card apart from a screen of the same colour.
    UiKit::Panel(card, ThemeColors::DIVIDER, UiKit::POPUP_RADIUS).raycastTarget = false;
    engine::SceneObject& surface =
        UiKit::Child(card, "surface", FRAME, FRAME, CARD_WIDTH - 2.0f * FRAME, CARD_HEIGHT - 2.0f * FRAME);
    // The radius shrinks by the frame's width, so the inner corners follow the outer ones and the
    // hairline stays even.
    UiKit::Panel(surface, ThemeColors::SURFACE, UiKit::POPUP_RADIUS - FRAME).raycastTarget = false;
    banner.group = &card.AddComponent<engine::CanvasGroup>();
    banner.group->interactable = false;
    banner.group->blocksRaycasts = false;  // a tap goes to what is below, as if the banner were not there
    engine::SceneObject& disc = UiKit::Child(card, "disc", 36.0f, 48.0f, 96.0f, 96.0f);
    UiKit::Panel(disc, ThemeColors::ACCENT_SOFT, 48.0f).raycastTarget = false;
    UiKit::Icon(UiKit::Child(disc, "icon", 18.0f, 18.0f, 60.0f, 60.0f), "Icons/info.svg", ThemeColors::ACCENT);
    // Starts at 1, so texts[0] stays null; Show tests for that when it hides the texts.
    for (int kind = 1; kind < KIND_COUNT; ++kind) {
        const char* key = WordKey(static_cast<PreferenceNoticeKind>(kind));
        // The disc ends at 36 + 96 = 132, so the text starts 24 further right; its width of 816
        // ends it at 972, leaving the same 36 margin as on the left.
        engine::SceneObject& text = UiKit::Child(card, key, 156.0f, 12.0f, CARD_WIDTH - 192.0f, CARD_HEIGHT - 24.0f);
        auto& label = UiKit::Text(text, key, UiKit::BODY, false, ThemeColors::TEXT);
        label.horizontal = engine::HorizontalAlign::Left;
        label.minFontSize = UiKit::CAPTION;
        text.SetActive(false);
        banner.texts[static_cast<std::size_t>(kind)] = &text;
    }
    // Only the card is switched off. The banner component sits on the layer above it, which stays
    // active and goes on polling.
    card.SetActive(false);
    banner.card = &card;
    return banner;
}

void StorageNoticeBanner::Update(float deltaTime) {
    const engine::PreferenceNotice notice = store->LatestNotice();
    // Compares serials, not kinds, so the same kind raised again is shown again. The serial is
    // stored even when Show ignores the kind, so each notice is handled once.
    if (notice.serial != shownSerial) {
        shownSerial = notice.serial;
        Show(notice.kind);
    }
    if (showing != PreferenceNoticeKind::None) Animate(deltaTime);
}

void StorageNoticeBanner::Show(PreferenceNoticeKind kind) {
    // A kind without words leaves the notice now on show untouched.
    if (WordKey(kind) == nullptr) return;
    // A notice can replace another that is still showing, so the earlier text must go first or the
    // two would overlap.
    for (engine::SceneObject* text : texts)
        if (text != nullptr) text->SetActive(false);
    texts[static_cast<std::size_t>(kind)]->SetActive(true);
    card->SetActive(true);
    showing = kind;
    shownFor = 0.0f;
}

void StorageNoticeBanner::Animate(float deltaTime) {
    shownFor += deltaTime;
    // With a 0.2 s fade and 5 s in all, 0.1 s gives fadeIn 0.5 and opacity 0.5; at 4.9 s fadeOut
    // is 0.5 and opacity is 0.5 again.
    const float fadeIn = std::clamp(shownFor / FADE_SECONDS, 0.0f, 1.0f);
    const float fadeOut = std::clamp((SHOW_SECONDS - shownFor) / FADE_SECONDS, 0.0f, 1.0f);
    const float opacity = std::min(fadeIn, fadeOut);
    // Eased out: quick at first, settling into place.
    const float eased = 1.0f - (1.0f - fadeIn) * (1.0f - fadeIn);
    group->alpha = opacity;
    // Starts at 48 - 36 = 12; at 0.1 s eased is 0.75 and y is 39. fadeIn stays at 1 to the end, so
    // the card fades out in place.
    card->Layout().anchoredPosition.y = CARD_Y - SLIDE * (1.0f - eased);
    // fadeOut has reached 0 by now, so the card is already invisible when it is switched off, even
    // after one long frame.
    if (shownFor >= SHOW_SECONDS) {
        card->SetActive(false);
        showing = PreferenceNoticeKind::None;
    }
}
