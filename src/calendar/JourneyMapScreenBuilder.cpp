/*
 * Assembles the journey screen's object tree in code and leaves in JourneyMapScreen the pointers
 * to the parts that change later: list, progress text, counters card, reward note and ending card.
 * ConfigureRoad first copies the road's shape, the stored level and the play channel into the
 * screen's own container. BuildMap then gives that one container to the list twice, as the source
 * of its rows and as the row to scroll to. The header, the ending card and the flight layer are
 * added after the map, so they lie over it.
 */
#include "calendar/JourneyMapScreenBuilder.h"

#include "calendar/JourneyMapScreen.h"
#include "calendar/JourneyPackItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollArea.h"
#include "play/JourneyGameMode.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ConstValue.h"
#include "ui/ScreenBackBinding.h"
#include "ui/ScrollObjectPool.h"
#include "ui/ThemeColors.h"
#include "ui/UIScreenContainer.h"
#include "ui/UiKit.h"

namespace {

// Reference height of the canvas; the map takes what is left under the header: 1920 - 384 = 1536.
constexpr float SCREEN_HEIGHT = 1920.0f;

void BuildHeader(engine::SceneObject& screenObject, JourneyMapScreen& screen) {
    // Down to the map, so the road scrolls out of sight under the counters.
    engine::SceneObject& bar = UiKit::Child(screenObject, "header_bar", 0.0f, 0.0f, 1080.0f,
                                            JourneyMapScreenBuilder::MAP_TOP);
    // The bar takes taps itself, so a node that has scrolled under it cannot be started through
    // the header.
    UiKit::Panel(bar, ThemeColors::BACKGROUND).raycastTarget = true;

    engine::SceneObject& back = UiKit::Child(screenObject, "back_button", 36.0f, 72.0f, 120.0f, 120.0f);
    // The handler keeps a reference to the screen, so the button must not outlive it; it hangs
    // under the screen's own object.
    back.AddComponent<engine::Button>().onClick.Bind([&screen] { screen.Back(); });
    // Fully transparent: it gives the button a 120 px square to tap, while the icon fills only the
    // middle 60 px.
    back.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    UiKit::Icon(UiKit::Child(back, "icon", 30.0f, 30.0f, 60.0f, 60.0f), "Icons/back.svg", ThemeColors::TEXT);

    UiKit::Text(UiKit::Child(screenObject, "header", 180.0f, 72.0f, 600.0f, 120.0f), "mode_journey",
                UiKit::SCREEN_HEADER, true, ThemeColors::TEXT);

    // The levels done so far, on a chip with a flag.
    engine::SceneObject& chip = UiKit::Child(screenObject, "progress", 792.0f, 96.0f, 252.0f, 72.0f);
    // A radius of 36 is half the chip's height of 72, which rounds its ends fully. Its right edge,
    // 792 + 252 = 1044, lines up with that of the counters card, 36 + 1008.
    UiKit::Panel(chip, ThemeColors::ACCENT_SOFT, 36.0f).raycastTarget = false;
    UiKit::Icon(UiKit::Child(chip, "icon", 24.0f, 12.0f, 48.0f, 48.0f), "Icons/flag.svg", ThemeColors::ACCENT);
    screen.progressText = &UiKit::PlainText(UiKit::Child(chip, "text", 84.0f, 0.0f, 156.0f, 72.0f), "",
                                            UiKit::CAPTION, true, ThemeColors::ACCENT);

    // The player's counters sit on a card of their own, as in the popups
    // that pay rewards, so a bonus visibly lands somewhere.
    using Builder = JourneyMapScreenBuilder;
    // Spans y 216 to 360, which leaves 24 px before the map starts at 384. The card stays empty
    // here; only its place is handed to the screen.
    engine::SceneObject& counters =
        UiKit::Child(screenObject, "counters_card", Builder::COUNTERS_CARD_X, Builder::HEADER_BOTTOM,
                     Builder::COUNTERS_CARD_WIDTH, Builder::COUNTERS_CARD_HEIGHT);
    UiKit::Panel(counters, ThemeColors::SURFACE, UiKit::POPUP_RADIUS).raycastTarget = false;
    screen.countersArea = &counters;
}

// Above everything of the screen and never in the way of a tap: the pieces
// of a reward and the note of what the box held.
void BuildRewardFlight(engine::SceneObject& screenObject, JourneyMapScreen& screen) {
    engine::SceneObject& layer = screenObject.AddChild("reward_flight");
    layer.Layout().Stretch();
    // One group on the layer turns off taps for everything below it, so pieces added later need no
    // setting of their own.
    auto& passThrough = layer.AddComponent<engine::CanvasGroup>();
    passThrough.blocksRaycasts = false;
    passThrough.interactable = false;
    screen.flightLayer = &layer;
    engine::SceneObject& note = layer.AddChild("reward_note");
    note.Layout().PlaceCentered(0.0f, 0.0f, JourneyMapScreen::REWARD_NOTE_WIDTH,
                                JourneyMapScreen::REWARD_NOTE_HEIGHT);
    note.AddComponent<engine::CanvasGroup>();
    auto& face = UiKit::Panel(note, ThemeColors::SURFACE, JourneyMapScreen::REWARD_NOTE_HEIGHT * 0.5f);
    face.raycastTarget = false;
    engine::SceneObject& text = note.AddChild("text");
    text.Layout().Stretch(24.0f, 0.0f, 24.0f, 0.0f);
    screen.rewardNoteText = &UiKit::PlainText(text, "", UiKit::BODY, true, ThemeColors::TEXT);
    screen.rewardNote = &note;
    // Hidden until there is a reward to tell about; its text is empty as well.
    note.SetActive(false);
}

void BuildMap(engine::SceneObject& screenObject, JourneyMapScreen& screen) {
    engine::SceneObject& map = UiKit::Child(screenObject, "map", 0.0f, JourneyMapScreenBuilder::MAP_TOP, 1080.0f,
                                            SCREEN_HEIGHT - JourneyMapScreenBuilder::MAP_TOP);
    engine::SceneObject& content = map.AddChild("content");
    auto& scroll = map.AddComponent<engine::ScrollArea>();
    scroll.content = &content;
    auto& list = map.AddComponent<ScrollObjectPool>();
    // The return type has to be written out: a deduced one would drop the reference and return a
    // ScrollObject by value. The size set here must agree with itemHeight below, as both describe
    // the same row.
    list.itemTemplate = [](engine::SceneObject& object) -> ScrollObject& {
        object.Layout().sizeDelta = {JourneyPackItem::WIDTH, JourneyPackItem::HEIGHT};
        return JourneyPackItem::Build(object);
    };
    list.itemHeight = JourneyPackItem::HEIGHT;
    // Packs touch: the road runs on from one into the next.
    list.itemSpacing = 0.0f;
    // The end of the road sits near the top pack's edge and its gift box
    // stands out above the node: room so the header never covers it.
    list.edgePadding = 4.0f * UiKit::STEP;
    list.scrollRect = &scroll;
    list.container = &content;
    // The list keeps plain pointers to the container, which is a member of the screen; the screen
    // therefore has to live as long as the list does.
    list.scrollItems = &screen.container;
    // These two lines make the list take its current row from the container's GetValue, which
    // works it out from the stored level, so no row index is kept here.
    list.usedCurrentIndexOutside = true;
    list.currentIndexOutside = &screen.container;
    list.skipShowCurrentItemAnimation = true;
    screen.list = &list;
}

// Said on the map once the road is walked to its end.
void BuildEveryLevelDone(engine::SceneObject& screenObject, JourneyMapScreen& screen) {
    // Covers y 1692 to 1848, near the bottom edge and over the map. Its panels leave taps alone,
    // so the road behind them can still be used.
    engine::SceneObject& card = UiKit::Child(screenObject, "every_level_done", 90.0f, 1692.0f, 900.0f, 156.0f);
    UiKit::Panel(card, ThemeColors::SURFACE, UiKit::POPUP_RADIUS).raycastTarget = false;
    engine::SceneObject& disc = UiKit::Child(card, "disc", 30.0f, 24.0f, 108.0f, 108.0f);
    UiKit::Panel(disc, ThemeColors::ACCENT, 54.0f).raycastTarget = false;
    UiKit::Icon(UiKit::Child(disc, "icon", 24.0f, 24.0f, 60.0f, 60.0f), "Icons/trophy.svg", ThemeColors::ON_ACCENT);
    UiKit::Text(UiKit::Child(card, "title", 168.0f, 18.0f, 696.0f, 64.0f), "journey_all_done_title",
                UiKit::BUTTON_LABEL, true, ThemeColors::TEXT)
        .horizontal = engine::HorizontalAlign::Left;
    UiKit::Text(UiKit::Child(card, "body", 168.0f, 84.0f, 696.0f, 52.0f), "journey_all_done_body", UiKit::CAPTION,
                false, ThemeColors::TEXT_SECONDARY)
        .horizontal = engine::HorizontalAlign::Left;
    screen.everyLevelDone = &card;
    // Starts hidden, since the builder does not look at the player's progress.
    card.SetActive(false);
}

// Copies the settings once, at build time: a later change to the mode's road does not reach the
// container. A null mode, or one that is not a JourneyGameMode, leaves journeyMode null and the
// container at its defaults of 20 packs with 3 nodes.
void ConfigureRoad(JourneyMapScreen& screen, GameMode* mode) {
    screen.journeyMode = dynamic_cast<JourneyGameMode*>(mode);
    JourneyPackContainer& container = screen.container;
    if (screen.journeyMode) {
        container.packPool = screen.journeyMode->road.packPool;
        container.nodesOnPack = screen.journeyMode->road.nodesOnPack;
        container.lastLevelJourney = screen.journeyMode->lastLevelJourney;
        container.evtPlaySudokuGame = screen.journeyMode->evtPlayGame;
    }
    // Each pointer is looked up on its own, so a mode that lacks only one of them still keeps the
    // other. Both may remain null; the container then reads the level as 0 and a tap on a node
    // does nothing.
    if (!container.lastLevelJourney)
        container.lastLevelJourney =
            SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(JourneyGameMode::LAST_LEVEL_JOURNEY);
    if (!container.evtPlaySudokuGame)
        container.evtPlaySudokuGame =
            SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(JourneyGameMode::EVT_PLAY_JOURNEY_GAME);
}

}  // namespace

// `nav.screens` must not be null. It receives the screen's address, so the screen may not be
// destroyed while it is still listed there.
JourneyMapScreen& JourneyMapScreenBuilder::Build(engine::SceneObject& parent, const NavigationRefs& nav,
                                                 GameMode* mode) {
    engine::SceneObject& object = parent.AddChild(ConstValue::ScreenObjName::JOURNEY);
    object.Layout().Stretch();
    auto& screen = object.AddComponent<JourneyMapScreen>();
    screen.id = ConstValue::ScreenObjName::JOURNEY;
    engine::SceneObject& background = object.AddChild("background");
    background.Layout().Stretch();
    UiKit::Panel(background, ThemeColors::BACKGROUND).raycastTarget = true;
    object.AddComponent<engine::SafeArea>();
    // Has to run before the list first asks for its rows: the container builds them once from
    // packPool and nodesOnPack and then keeps them.
    ConfigureRoad(screen, mode);

    BuildMap(object, screen);
    BuildHeader(object, screen);
    BuildEveryLevelDone(object, screen);
    BuildRewardFlight(object, screen);

    ScreenBackBinding::Bind(screen, nav, ConstValue::ScreenObjName::MENU);
    nav.screens->allScreens.push_back(&screen);
    return screen;
}
