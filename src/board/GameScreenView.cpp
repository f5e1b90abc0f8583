/*
 * Lays out the game screen in code and keeps pointers to the parts that change later. Build adds
 * the view to the screen object, then the background, top bar, info row, board, tools and number
 * pad in turn, so the background lies behind the rest. For the title, difficulty and mistakes, the
 * Show methods refresh a LocalizedText that reads a string holder, which lets the same label be
 * read again in another language. Number keys come from a pool and are put in their columns by
 * PlaceKey.
 */
#include "board/GameScreenView.h"

#include <algorithm>

#include "board/BoardColorPaths.h"
#include "board/BoardTheme.h"
#include "board/FittedLabel.h"
#include "board/NumberInput.h"
#include "board/SudokuBoardView.h"
#include "board/ToolButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/PoolsSceneBehaviour.h"
#include "ui/StringLocalizedVariable.h"

namespace {

engine::Label& AddText(engine::SceneObject& parent, const char* name, float size, bool bold,
                       const char* color) {
    engine::Label& label = FittedLabel::Add(parent, name, size, bold);
    BoardTheme::Tint(label, color);
    return label;
}

LocalizedText& Localize(engine::Label& label, IVariable<std::string>* holder) {
    auto& text = label.Object().AddComponent<LocalizedText>();
    text.textInfo = &label;
    // Null is passed for labels whose text a Show method chooses later. The address is kept, so a
    // holder must live as long as the label uses it.
    text.localizedVariable = holder;
    text.Refresh();
    return text;
}

engine::Button& AddIconButton(engine::SceneObject& parent, const char* name, const char* icon, float x,
                              float y, float size, float iconSize) {
    engine::SceneObject& object = parent.AddChild(name);
    object.Layout().PlaceTopLeft(x, y, size, size);
    auto& button = object.AddComponent<engine::Button>();
    auto& hit = object.AddComponent<engine::Image>();
    // Transparent, so the tap area can be larger than the icon: a 96 square around a 60 icon in
    // the top bar.
    hit.color = engine::Color{0, 0, 0, 0};
    engine::SceneObject& iconObject = object.AddChild("icon");
    iconObject.Layout().sizeDelta = {iconSize, iconSize};
    auto& image = iconObject.AddComponent<engine::Image>();
    image.sprite = icon;
    image.raycastTarget = false;
    BoardTheme::Tint(image, BoardColorPaths::TEXT);
    return button;
}

}  // namespace

GameScreenView& GameScreenView::Build(engine::SceneObject& screen) {
    auto& view = screen.AddComponent<GameScreenView>();
    auto& background = screen.AddChild("background").AddComponent<engine::Image>();
    background.Object().Layout().Stretch();
    background.raycastTarget = false;
    BoardTheme::Tint(background, BoardColorPaths::BACKGROUND);

    view.BuildTopBar(screen);
    view.BuildInfoRow(screen);
    engine::SceneObject& boardObject = screen.AddChild("board");
    boardObject.Layout().PlaceTopLeft(BOARD_LEFT, BOARD_TOP, BOARD_SIDE, BOARD_SIDE);
    view.board = &SudokuBoardView::Create(boardObject);
    view.BuildTools(screen);
    view.BuildPad(screen);
    return view;
}

void GameScreenView::BuildTopBar(engine::SceneObject& screen) {
    engine::SceneObject& bar = screen.AddChild("top_bar");
    bar.Layout().PlaceTopLeft(0, 60, 1080, 140);
    backButton = &AddIconButton(bar, "back_button", "Icons/back.svg", 24, 22, 96, 60);
    settingsButton = &AddIconButton(bar, "settings_button", "Icons/settings.svg", 960, 22, 96, 60);
    title = &AddText(bar, "title", 64.0f, true, BoardColorPaths::TEXT);
    // Spans 144 to 936, which leaves 24 on either side to the back key (ends at 120) and the
    // settings key (starts at 960).
    title->Object().Layout().PlaceTopLeft(144, 0, 792, 140);
    titleLocalized = &Localize(*title, nullptr);
    // Has to follow the line above, as ShowModeTitle returns at once while titleLocalized is null.
    ShowModeTitle(GameModeName::Normal);
}

void GameScreenView::BuildInfoRow(engine::SceneObject& screen) {
    engine::SceneObject& row = screen.AddChild("info");
    row.Layout().PlaceTopLeft(BOARD_LEFT, 220, BOARD_SIDE, 80);
    difficulty = &AddText(row, "difficulty", 42.0f, false, BoardColorPaths::TEXT_SECONDARY);
    // Three columns of 312 around the centre of the board, the pause key last;
    // the difficulty reaches a step short of the mistakes column, for the
    // variant's name before it.
    difficulty->Object().Layout().PlaceTopLeft(0, 0, 336, 80);
    difficulty->horizontal = engine::HorizontalAlign::Left;
    // "Killer · Hard" shrinks on one line first; a longer pair takes two lines
    // at the caption size rather than less.
    difficulty->wrap = true;
    difficulty->wrapLast = true;
    difficultyLocalized = &Localize(*difficulty, nullptr);
    mistakes = &AddText(row, "mistakes", 42.0f, false, BoardColorPaths::TEXT_SECONDARY);
    mistakes->Object().Layout().PlaceTopLeft(348, 0, 312, 80);
    mistakesText.pattern = &LocalizedStrings::Get(MISTAKES_KEY);
    mistakesLocalized = &Localize(*mistakes, &mistakesText);
    // Localize has already refreshed once, before the counts were set; this fills them in and
    // refreshes again.
    ShowMistakes(0, 0);
    clock = &AddText(row, "clock", 42.0f, false, BoardColorPaths::TEXT_SECONDARY);
    // The three labels run 0 to 336, 348 to 660 and 672 to 900, 12 apart, and the pause key starts
    // at 924.
    clock->Object().Layout().PlaceTopLeft(672, 0, 228, 80);
    clock->horizontal = engine::HorizontalAlign::Right;
    // Plain digits, so no LocalizedText is attached and the label is written directly.
    clock->SetText("00:00");
    // Under the settings key of the top bar, so the right-hand icons line up.
    pauseButton = &AddIconButton(row, "pause_button", "Icons/pause.svg", 924, -8, 96, 48);
}

void GameScreenView::BuildTools(engine::SceneObject& screen) {
    engine::SceneObject& row = screen.AddChild("tools");
    row.Layout().PlaceTopLeft(BOARD_LEFT, 1390, BOARD_SIDE, 170);
    undo = &ToolButton::Build(row, "undo_button", "Icons/undo.svg", "Undo");
    erase = &ToolButton::Build(row, "erase_button", "Icons/erase.svg", "Erase");
    notes = &ToolButton::Build(row, "notes_button", "Icons/pencil.svg", "Notes");
    hint = &ToolButton::Build(row, "hint_button", "Icons/bulb.svg", "Hint");
    undo->LocalizeCaption("tool_undo");
    erase->LocalizeCaption("tool_erase");
    notes->LocalizeCaption("tool_notes");
    hint->LocalizeCaption("tool_hint");
    explain = &ToolButton::Build(row, "explain_button", "Icons/explain.svg", "Explain");
    explain->LocalizeCaption("tool_explain");
    notes->AddPill();
    hint->AddBadge();
    // The order here is the order from left to right, and the count sets the column width, so a
    // tool left out of this list would not be placed.
    const auto tools = {undo, erase, notes, hint, explain};
    const float step = BOARD_SIDE / static_cast<float>(tools.size());
    // Five tools share the row: each takes its own column, so no two hit areas overlap.
    const float width = std::min(ToolButton::WIDTH, step);
    int index = 0;
    for (ToolButton* tool : tools) {
        // Centres a tool that is narrower than its column. With a row of 1000 and a tool width of
        // 180, step is 200 and the tools start at 10, 210, 410, 610 and 810.
        const float x = step * static_cast<float>(index) + (step - width) * 0.5f;
        tool->Object().Layout().PlaceTopLeft(x, 0, width, ToolButton::HEIGHT);
        ++index;
    }
}

void GameScreenView::BuildPad(engine::SceneObject& screen) {
    numberPad = &screen.AddChild("number_pad");
    numberPad->Layout().PlaceTopLeft(BOARD_LEFT, PAD_TOP, BOARD_SIDE, PAD_HEIGHT);
    // The pool sits beside the pad, not in it; PlaceKey moves a key into the pad when it is used.
    auto& pool = screen.AddChild("number_keys_pool").AddComponent<PoolsSceneBehaviour>();
    pool.templateName = "number_key";
    pool.templateBuilder = &NumberInput::Build;
    pool.numPoolsStart = 0;
    keyPool = &pool;
    // Needs numberPad, since the preview becomes its child.
    BuildNumberPreview();
}

void GameScreenView::BuildNumberPreview() {
    constexpr float PREVIEW_DIGIT = 112.0f;
    constexpr float DIGIT_AREA = 160.0f;
    numberPreview = &numberPad->AddChild("number_preview");
    auto& face = numberPreview->AddComponent<engine::Image>();
    face.cornerRadius = 32.0f;
    // The preview must not take touches meant for the keys.
    face.raycastTarget = false;
    BoardTheme::Tint(face, BoardColorPaths::ACCENT);
    engine::SceneObject& digitObject = numberPreview->AddChild("digit");
    // The digit sits in the part that rises above the key, where the finger does not cover it.
    digitObject.Layout().anchorMin = {0.0f, 0.0f};
    // The anchors span the full width at one height, so a sizeDelta of 0 across means as wide as
    // the face, while DIGIT_AREA is a fixed height.
    digitObject.Layout().anchorMax = {1.0f, 0.0f};
    digitObject.Layout().pivot = {0.5f, 0.0f};
    digitObject.Layout().anchoredPosition = {0.0f, 12.0f};
    digitObject.Layout().sizeDelta = {0.0f, DIGIT_AREA};
    numberPreviewText = &digitObject.AddComponent<engine::Label>();
    numberPreviewText->fontSize = PREVIEW_DIGIT;
    numberPreviewText->bold = true;
    numberPreviewText->wrap = false;
    numberPreviewText->richText = false;
    numberPreviewText->raycastTarget = false;
    BoardTheme::Tint(*numberPreviewText, BoardColorPaths::ON_ACCENT);
    numberPreview->SetActive(false);
}

// Name and position are set on each call, and the parent when it differs, since a pooled key may
// have served another digit before. Digits count from 1: digit 1 lies at x 0, digit 4 at three key
// widths.
void GameScreenView::PlaceKey(engine::SceneObject& key, int digit) const {
    if (numberPad && key.Parent() != numberPad) key.SetParent(*numberPad);
    key.SetName("digit_" + std::to_string(digit));
    key.Layout().PlaceTopLeft(KEY_WIDTH * static_cast<float>(digit - 1), 0, KEY_WIDTH, PAD_HEIGHT);
}

// Has no default case, so a compiler can point out a mode added to the enum. NONE, Normal and
// values outside the enum share the last line, so the result is never null and can go straight
// into LocalizedStrings::Get.
const char* GameScreenView::ModeTitleKey(GameModeName mode) {
    switch (mode) {
        case GameModeName::Daily:
            return "mode_daily";
        case GameModeName::Journey:
            return "mode_journey";
        case GameModeName::Battle:
            return "mode_battle";
        case GameModeName::Explore:
            return "mode_explore";
        case GameModeName::NONE:
        case GameModeName::Normal:
            break;
    }
    return "mode_normal";
}

void GameScreenView::ShowModeTitle(GameModeName mode) {
    if (!titleLocalized) return;
    titleLocalized->localizedVariable = &LocalizedStrings::Get(ModeTitleKey(mode));
    titleLocalized->Refresh();
}

// Null means that there is no variant to name, which ShowDifficulty takes as the difficulty
// standing alone.
const char* GameScreenView::VariantNameKey(SudokuModeName variant) {
    switch (variant) {
        case SudokuModeName::Killer:
            return "variant_killer";
        case SudokuModeName::Frozen:
            return "variant_frozen";
        case SudokuModeName::Normal:
            break;
    }
    return nullptr;
}

void GameScreenView::ShowDifficulty(IVariable<std::string>* name, SudokuModeName variant) {
    if (!difficultyLocalized) return;
    const char* variantKey = VariantNameKey(variant);
    if (name && variantKey) {
        IVariable<std::string>* pattern = &LocalizedStrings::Get(VARIANT_DIFFICULTY_KEY);
        IVariable<std::string>* variantName = &LocalizedStrings::Get(variantKey);
        // `name` is captured by value, so the lambda keeps the caller's holder although `name` is
        // redirected below; a reference would dangle once this method returns. The holders are
        // read at each call, so both words follow the language, and the caller's holder must stay
        // alive as long as it is shown.
        variantDifficultyText.compute = [pattern, variantName, name] {
            return LocalizedPatternVariable::Fill(pattern->GetValue(),
                                                  {variantName->GetValue(), name->GetValue()});
        };
        name = &variantDifficultyText;
    }
    difficultyLocalized->localizedVariable = name;
    // Without a name the label has no holder and is emptied by hand; the variant is not shown
    // either.
    if (!name) difficulty->SetText("");
    difficultyLocalized->Refresh();
}

void GameScreenView::ShowMistakes(int current, int total) {
    // Stored even when the label is not built yet. ShowMistakes(1, 3) keeps "1" and "3", and the
    // pattern decides where they stand.
    mistakesText.arguments = {std::to_string(current), std::to_string(total)};
    if (mistakesLocalized) mistakesLocalized->Refresh();
}
