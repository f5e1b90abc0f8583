/*
 * Adds the duel's display to an existing game screen: a side for the player and one for the
 * opponent, a clock between them, two emotion stickers and a picker. Build makes everything once
 * and leaves it hidden; ShowDuel then swaps it with the screen's normal info row. A press in the
 * picker goes through OnEmotionClicked, which shows the player's sticker, tells the listeners and
 * lets the opponent's side react.
 */
#include "duel/DuelHudView.h"

#include "board/GameScreenView.h"
#include "duel/DuelScoreBar.h"
#include "duel/EmotionDisplay.h"
#include "duel/OpponentDisplayEmotion.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteSheetPlayer.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"

namespace {

// Within a side the bar runs from 48 to 64, which leaves a gap of 4 above the hearts.
constexpr float BAR_HEIGHT = 16.0f;
// Name, bar and hearts close up so the hearts end a step above the board.
constexpr float HEARTS_TOP = 68.0f;
constexpr float PICKER_ITEM = 132.0f;
constexpr float PICKER_PAD = 24.0f;
constexpr const char* OPPONENT_BAR_COLOR = "#FF8A3DFF";

// The track is the full-width background and the fill is stretched over it. DuelScoreBar sits on
// the track and gets the fill as its progress image; its score label is attached later by
// BuildSide.
DuelScoreBar& BuildBar(engine::SceneObject& side, bool mine) {
    engine::SceneObject& track = UiKit::Child(side, "bar", 0.0f, 48.0f, DuelHudView::SIDE_WIDTH, BAR_HEIGHT);
    UiKit::Panel(track, ThemeColors::DIVIDER, BAR_HEIGHT * 0.5f).raycastTarget = false;
    engine::SceneObject& fillObject = track.AddChild("fill");
    fillObject.Layout().Stretch();
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    // A horizontal fill of 0 shows an empty bar, the state before any score.
    fill.fillAmount = 0.0f;
    fill.cornerRadius = BAR_HEIGHT * 0.5f;
    fill.raycastTarget = false;
    // The player's fill takes its colour from a theme role, while the opponent's is a fixed colour
    // set directly on the image.
    if (mine)
        UiKit::Theme(fillObject, ThemeColors::ACCENT);
    else
        fill.color = engine::Color::FromHex(OPPONENT_BAR_COLOR);
    auto& bar = track.AddComponent<DuelScoreBar>();
    bar.progressImage = &fill;
    return bar;
}

}  // namespace

DuelHudView& DuelHudView::Build(GameScreenView& view) {
    // The info row and the screen are found by walking up from the difficulty label, so the view
    // must already be built with that nesting. Changing the label's parent changes which object
    // ShowDuel hides.
    engine::SceneObject& info = *view.difficulty->Object().Parent();
    engine::SceneObject& screen = *info.Parent();
    auto& hudView = screen.AddComponent<DuelHudView>();
    hudView.infoRow = &info;
    hudView.hud = &UiKit::Child(screen, "duel_hud", GameScreenView::BOARD_LEFT, TOP, GameScreenView::BOARD_SIDE, HEIGHT);
    hudView.BuildSide(*hudView.hud, true);
    hudView.BuildSide(*hudView.hud, false);
    hudView.clock = &UiKit::PlainText(
        UiKit::Child(*hudView.hud, "clock", SIDE_WIDTH, 0.0f, GameScreenView::BOARD_SIDE - 2.0f * SIDE_WIDTH, HEIGHT),
        "00:00", UiKit::BODY, true, ThemeColors::TEXT);

    engine::SceneObject& topBar = *view.settingsButton->Object().Parent();
    hudView.emotionButton = &UiKit::Child(topBar, "emotion_button", 852.0f, 22.0f, 96.0f, 96.0f);
    // A fully clear image covers the whole 96 by 96 button, while the visible face is only 72 by
    // 72 and lets touches pass.
    hudView.emotionButton->AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    // The handler keeps a reference to this component, so the button must not outlive it.
    hudView.emotionButton->AddComponent<engine::Button>().onClick.Bind([&hudView] { hudView.TogglePicker(); });
    auto& face = UiKit::Child(*hudView.emotionButton, "icon", 12.0f, 12.0f, 72.0f, 72.0f).AddComponent<engine::Image>();
    face.sprite = "Emotions/happy_0.svg";
    face.raycastTarget = false;

    // The catalogue has to be registered before BuildPicker, which makes one button for each item
    // it finds.
    hudView.emotions.emotionDatas = EmotionFactory::DefaultCatalogue();
    hudView.emotions.RegisterEmotions();
    // Above the board, which was built before.
    hudView.myEmotion = &hudView.BuildSticker(screen, "my_emotion", 48.0f);
    // Mirrors the player's sticker: both keep a margin of 48 from their edge of a screen 1080
    // wide.
    hudView.opponentEmotion = &hudView.BuildSticker(screen, "opponent_emotion", 1080.0f - 48.0f - STICKER);
    hudView.BuildPicker(screen);
    // The component that answers the player shares an object with the opponent's sticker and picks
    // from the same emotion set as the picker.
    auto& answers = hudView.opponentEmotion->Object().AddComponent<OpponentDisplayEmotion>();
    answers.emotionDisplay = hudView.opponentEmotion;
    answers.searchEmotion = &hudView.emotions;
    hudView.opponentAnswers = &answers;
    // The screen starts in its normal state, with the info row visible and the duel parts hidden.
    hudView.ShowDuel(false);
    return hudView;
}

// Builds one side and stores its name, bar and hearts in the fields of that side. The player's
// side starts at the left edge of the board and the opponent's ends at the right edge.
void DuelHudView::BuildSide(engine::SceneObject& parent, bool mine) {
    const float x = mine ? 0.0f : GameScreenView::BOARD_SIDE - SIDE_WIDTH;
    engine::SceneObject& side = UiKit::Child(parent, mine ? "me" : "opponent", x, 0.0f, SIDE_WIDTH, HEIGHT);
    engine::Label& name =
        UiKit::PlainText(UiKit::Child(side, "name", 0.0f, 0.0f, SIDE_WIDTH - 132.0f, 44.0f), "", UiKit::CAPTION, true,
                         ThemeColors::TEXT);
    name.horizontal = engine::HorizontalAlign::Left;
    DuelScoreBar& bar = BuildBar(side, mine);
    engine::Label& score = UiKit::PlainText(UiKit::Child(side, "score", SIDE_WIDTH - 132.0f, 0.0f, 132.0f, 44.0f), "0",
                                            UiKit::CAPTION, true, mine ? ThemeColors::ACCENT : ThemeColors::TEXT);
    score.horizontal = engine::HorizontalAlign::Right;
    bar.progressInfo = &score;
    // The width of 156 fits three hearts of 44 with two gaps of 12. The opponent's box is moved to
    // the right end of its side, though its hearts still fill it from the left.
    engine::SceneObject& hearts =
        UiKit::Child(side, "hearts", mine ? 0.0f : SIDE_WIDTH - 156.0f, HEARTS_TOP, 156.0f, 44.0f);
    if (mine) {
        myName = &name;
        myBar = &bar;
        myHearts = &hearts;
    } else {
        opponentName = &name;
        opponentBar = &bar;
        opponentHearts = &hearts;
    }
}

// The display component stays on the outer object and is handed the inner one, with its canvas
// group and sprite player, to work on.
EmotionDisplay& DuelHudView::BuildSticker(engine::SceneObject& parent, const char* name, float x) {
    engine::SceneObject& object = UiKit::Child(parent, name, x, 348.0f, STICKER, STICKER);
    auto& display = object.AddComponent<EmotionDisplay>();
    engine::SceneObject& sticker = UiKit::Child(object, "sticker", 0.0f, 0.0f, STICKER, STICKER);
    auto& group = sticker.AddComponent<engine::CanvasGroup>();
    // A sticker is only decoration, so its group neither reacts to touches nor blocks them from
    // what lies beneath.
    group.interactable = false;
    group.blocksRaycasts = false;
    UiKit::Panel(UiKit::Child(sticker, "disc", 12.0f, 12.0f, STICKER - 24.0f, STICKER - 24.0f), ThemeColors::ACCENT_SOFT,
                 (STICKER - 24.0f) * 0.5f)
        .raycastTarget = false;
    engine::SceneObject& face = UiKit::Child(sticker, "face", 24.0f, 24.0f, STICKER - 48.0f, STICKER - 48.0f);
    face.AddComponent<engine::Image>().raycastTarget = false;
    auto& player = face.AddComponent<engine::SpriteSheetPlayer>();
    player.framesPerSecond = 8.0f;
    player.loop = true;
    display.rectEmotion = &sticker;
    display.group = &group;
    display.emotionSprite = &player;
    return display;
}

void DuelHudView::BuildPicker(engine::SceneObject& parent) {
    const auto& all = emotions.GetItems();
    // Two paddings, the items and one step fewer than there are items. Four emotions take 48 + 528
    // plus three steps. The panel is then placed so that its right edge stays at 1044 and it grows
    // to the left.
    const float width = PICKER_PAD * 2.0f + PICKER_ITEM * static_cast<float>(all.size()) +
                        UiKit::STEP * static_cast<float>(all.size() - 1);
    picker = &UiKit::Child(parent, "emotion_picker", 1044.0f - width, 200.0f, width, PICKER_ITEM + 2.0f * PICKER_PAD);
    // The panel takes touches itself, so a press between two items does not fall through to what
    // is behind it.
    UiKit::Panel(*picker, ThemeColors::SURFACE, 36.0f).raycastTarget = true;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Copied so that the click handler owns its emotion and does not depend on the loop or on
        // the list staying in place.
        const EmotionData emotion = all[i];
        engine::SceneObject& item =
            UiKit::Child(*picker, "emotion_" + std::to_string(i),
                         PICKER_PAD + static_cast<float>(i) * (PICKER_ITEM + UiKit::STEP), PICKER_PAD, PICKER_ITEM,
                         PICKER_ITEM);
        UiKit::Panel(item, ThemeColors::ACCENT_SOFT, PICKER_ITEM * 0.5f);
        item.AddComponent<engine::Button>().onClick.Bind([this, emotion] { OnEmotionClicked(emotion); });
        auto& icon = UiKit::Child(item, "icon", 12.0f, 12.0f, PICKER_ITEM - 24.0f, PICKER_ITEM - 24.0f)
                         .AddComponent<engine::Image>();
        icon.sprite = emotion.icon;
        icon.raycastTarget = false;
    }
}

void DuelHudView::ShowDuel(bool duel) {
    if (hud) hud->SetActive(duel);
    if (infoRow) infoRow->SetActive(!duel);
    if (emotionButton) emotionButton->SetActive(duel);
    // The picker is closed on both changes, so a duel never starts with it open.
    if (picker) picker->SetActive(false);
    // Leaving the duel also resets both stickers, so an emotion still showing is not carried into
    // the next one.
    if (!duel) {
        if (myEmotion) myEmotion->Reset();
        if (opponentEmotion) opponentEmotion->Reset();
    }
}

void DuelHudView::TogglePicker() {
    if (picker) picker->SetActive(!picker->ActiveSelf());
}

// The picker closes first, then the player's sticker shows, and the opponent is told only after
// the listeners of evtEmotionClicked have run.
void DuelHudView::OnEmotionClicked(const EmotionData& emotion) {
    if (picker) picker->SetActive(false);
    if (myEmotion) myEmotion->DisplayEmotion(emotion);
    evtEmotionClicked.Invoke(emotion);
    if (opponentAnswers) opponentAnswers->OnPlayerEmotion(emotion);
}
