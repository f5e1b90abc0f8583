// Screens, popups, the back key and the close button.
#include "FrontendFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreenBack.h"
#include "ui/UIScreenContainer.h"
#include "ui/UIScreenEmpty.h"

namespace {

// Puts the three navigation components on one scene object and records what they report. The
// opened and closed lists hold the popup pointers passed to the two listener channels, and backs
// holds the ids of the screens that received a back event, all in call order, so the tests can
// check both how often and in what sequence things happened.
class NavigationTest : public FrontendFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the lines below add their objects to its
        // scene.
        FrontendFixture::SetUp();
        engine::SceneObject& navigation = scene->Root().AddChild("navigation");
        screens = &navigation.AddComponent<UIScreenContainer>();
        popups = &navigation.AddComponent<UIPopupContainer>();
        back = &navigation.AddComponent<UIScreenBack>();
        UIPopupContainer::OpenPopupListeners().Subscribe(
            {engine::NewListenerToken(), [this](UIPopup* p) { opened.push_back(p); }});
        UIPopupContainer::ClosePopupListeners().Subscribe(
            {engine::NewListenerToken(), [this](UIPopup* p) { closed.push_back(p); }});
    }
    // Builds a full-size empty screen and registers it by pushing it into allScreens. The tests
    // create their screens and set startScreenId before running the first frame, because the start
    // screen is looked up once frames run.
    UIScreen& Screen(const std::string& id) {
        engine::SceneObject& object = scene->Root().AddChild(id);
        object.Layout().Stretch();
        auto& screen = object.AddComponent<UIScreenEmpty>();
        screen.id = id;
        // The id is captured by value, as the parameter is gone by the time a back event fires.
        screen.OnBackExtendEvent.Bind([this, id] { backs.push_back(id); });
        screens->allScreens.push_back(&screen);
        return screen;
    }
    // Builds a popup with a child named card as the part that animates and registers it under the
    // name its scene object also has. That name is the key the tests later pass to OnShowPopup and
    // Hide.
    UIPopup& Popup(const std::string& name, UIPopup::AnimType type = UIPopup::AnimType::Fade) {
        engine::SceneObject& object = scene->Root().AddChild(name);
        object.Layout().Stretch();
        auto& popup = object.AddComponent<UIPopup>();
        popup.animType = type;
        popup.animContainer = &object.AddChild("card");
        popups->AddPopup(name, popup);
        return popup;
    }
    UIScreenContainer* screens = nullptr;
    UIPopupContainer* popups = nullptr;
    UIScreenBack* back = nullptr;
    std::vector<UIPopup*> opened;
    std::vector<UIPopup*> closed;
    std::vector<std::string> backs;
};

// No test code sets startScreenId here, so the container looks for its default id, main, while
// only menu is registered. The failed lookup is logged once by each of two classes, and the
// current id stays empty.
TEST_F(NavigationTest, StartWithoutAMainScreenLogsBothLinesAndLeavesNoneCurrent) {
    Screen("menu");
    Frames(1);
    EXPECT_EQ(screens->CurrentScreenId(), "");
    EXPECT_EQ(CountLogged("[ScreenTransitionController] No Screen exists with the id main"), 1u);
    EXPECT_EQ(CountLogged("[ScreenController] Could not find screen with the given screenId: main"), 1u);
}

TEST_F(NavigationTest, SwitchingScreensHidesTheCurrentOneAndShowingItAgainChangesNothing) {
    UIScreen& menu = Screen("menu");
    UIScreen& game = Screen("game");
    screens->startScreenId = "menu";
    int shows = 0;
    game.OnShowImmediateExtended.Bind([&shows] { ++shows; });
    // Half a second is enough for the start screen's fade to end, so the alphas below are final
    // values, not ones caught midway.
    Seconds(0.5f);
    EXPECT_EQ(screens->CurrentScreenId(), "menu");
    EXPECT_FLOAT_EQ(menu.Group().alpha, 1.0f);
    EXPECT_FLOAT_EQ(game.Group().alpha, 0.0f);

    screens->Show("game");
    // The second call finds game already current, so the show hook counts 1 and not 2.
    screens->Show("game");
    Seconds(0.5f);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    EXPECT_FLOAT_EQ(menu.Group().alpha, 0.0f);
    EXPECT_FALSE(menu.Group().interactable);
    EXPECT_TRUE(game.Group().interactable);

    // An unknown id must not leave the player without a screen: the current one stays.
    screens->Show("nowhere");
    EXPECT_EQ(screens->CurrentScreenId(), "game");
}

TEST_F(NavigationTest, AHidingScreenStillTakesTapsUntilItsFadeEnds) {
    UIScreen& menu = Screen("menu");
    Screen("game");
    screens->startScreenId = "menu";
    engine::SceneObject& buttonObject = menu.Object().AddChild("button");
    buttonObject.Layout().PlaceTopLeft(100, 100, 300, 120);
    buttonObject.AddComponent<engine::Image>();
    int clicks = 0;
    buttonObject.AddComponent<engine::Button>().onClick.Bind([&clicks] { ++clicks; });
    Seconds(0.5f);
    screens->Show("game");
    // Two frames put the test inside the menu's fade-out, where its button still gets the tap.
    // After the further half second TapObject reports false, so clicks stays at 1.
    Frames(2);
    EXPECT_TRUE(canvas->TapObject(buttonObject));
    Seconds(0.5f);
    EXPECT_FALSE(canvas->TapObject(buttonObject));
    EXPECT_EQ(clicks, 1);
}

// Separates the two effects of OnShowPopup. Opening settings twice gives one container hook, one
// listener call and one entry in activePopups, but two runs of the popup's own show hook.
TEST_F(NavigationTest, OpeningAnOpenPopupAnimatesAgainWithoutNotifying) {
    UIPopup& settings = Popup("settings");
    int openHooks = 0, shows = 0;
    popups->onOpenPopup.Bind([&openHooks] { ++openHooks; });
    settings.onShowImmediateExtended.Bind([&shows] { ++shows; });
    Frames(3);
    popups->OnShowPopup("settings");
    popups->OnShowPopup("settings");
    EXPECT_EQ(openHooks, 1);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(popups->activePopups, std::vector<std::string>{"settings"});
    EXPECT_EQ(shows, 2);
    // A name that was never registered must not enter activePopups, or the list would name a popup
    // that cannot be closed.
    popups->OnShowPopup("unknown");
    EXPECT_EQ(popups->activePopups.size(), 1u);
}

// Close listeners are handed the popup that is on top after the close, not the one that went away.
// With settings below language, closing language reports settings, and closing settings reports
// null.
TEST_F(NavigationTest, ClosingTellsTheListenersTheNewTopAndThenNone) {
    UIPopup& settings = Popup("settings");
    UIPopup& language = Popup("language");
    UIScreen& menu = Screen("menu");
    screens->startScreenId = "menu";
    Frames(3);
    popups->OnShowPopup("settings");
    popups->OnShowPopup("language");
    EXPECT_EQ(popups->LastPopupName(), "language");

    popups->HideLastPopup();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed.back(), &settings);
    // The back-key component keeps its own idea of the top popup, which has to follow the same
    // notification.
    EXPECT_EQ(back->lastPopup, &settings);
    popups->Hide("language");  // registered but closed: animation only
    EXPECT_EQ(closed.size(), 1u);
    popups->HideLastPopup();
    EXPECT_EQ(closed.back(), nullptr);
    EXPECT_FALSE(popups->IsPopupOpen());

    // With no popup left, the back key reaches the current screen, whose bound event adds menu to
    // backs.
    back->OnBackKey();
    EXPECT_EQ(backs, std::vector<std::string>{"menu"});
    EXPECT_EQ(back->currentScreen, &menu);
    (void)language;
}

// While the popup with the flag set is on top, the key press neither closes it nor falls through
// to the menu screen underneath, so backs stays empty.
TEST_F(NavigationTest, BackKeyDoesNothingWhileTheTopPopupForbidsIt) {
    Screen("menu");
    screens->startScreenId = "menu";
    UIPopup& ad = Popup("reward");
    ad.preventClosePopupByESCClicked = true;
    Frames(3);
    popups->OnShowPopup("reward");
    canvas->PressBack();
    Frames(1);
    EXPECT_TRUE(backs.empty());
    EXPECT_TRUE(popups->IsPopupOpen()) << "the back key never closes a popup by itself";
}

TEST_F(NavigationTest, HideAllClosesFromTheTopDown) {
    Popup("a");
    Popup("b");
    Popup("c");
    Frames(3);
    for (const char* name : {"a", "b", "c"}) popups->OnShowPopup(name);
    std::vector<std::string> order;
    // The hook reads the top name at the moment of each close. Opening a, b, c and closing from
    // the top therefore records b, then a, then an empty string, which also shows that a popup has
    // left the active list before the hook runs.
    popups->onClosePopup.Bind([this, &order] { order.push_back(popups->LastPopupName()); });
    popups->HideAllActivePopups();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", ""}));
    EXPECT_TRUE(popups->activePopups.empty());
}

// Counts the show and hide finish hooks together: a Fade or Move popup gives 1 + 1 = 2 after one
// opening and closing, a Zoom or None popup gives 0.
TEST_F(NavigationTest, FinishStepsRunOnlyForAnimatedPopups) {
    struct Case {
        UIPopup::AnimType type;
        int finishes;
    };
    const Case cases[] = {{UIPopup::AnimType::Fade, 2},
                          {UIPopup::AnimType::Move, 2},
                          {UIPopup::AnimType::Zoom, 0},
                          {UIPopup::AnimType::None, 0}};
    int index = 0;
    for (const Case& c : cases) {
        // Each case needs a name of its own, because the container keeps the first popup
        // registered under a name and later lookups would find that one.
        const std::string name = "popup_" + std::to_string(index++);
        UIPopup& popup = Popup(name, c.type);
        int finishes = 0;
        popup.onShowFinishAnimationExtended.Bind([&finishes] { ++finishes; });
        popup.onHideFinishAnimationExtended.Bind([&finishes] { ++finishes; });
        Frames(3);
        popups->OnShowPopup(name);
        Seconds(0.5f);
        popups->Hide(name);
        Seconds(0.5f);
        EXPECT_EQ(finishes, c.finishes) << name;
    }
}

// Closing two frames after opening must cancel the rest of the opening. If its finish step still
// ran, it could make the popup visible and tappable again after the close.
TEST_F(NavigationTest, AQuickCloseAfterOpenEndsClosed) {
    UIPopup& popup = Popup("settings");
    int shownFinishes = 0;
    popup.onShowFinishAnimationExtended.Bind([&shownFinishes] { ++shownFinishes; });
    Frames(3);
    popups->OnShowPopup("settings");
    Frames(2);
    popups->HideLastPopup();
    Seconds(0.5f);
    EXPECT_EQ(shownFinishes, 0);
    EXPECT_FLOAT_EQ(popup.Group().alpha, 0.0f);
    EXPECT_FALSE(popup.Group().blocksRaycasts);
}

// Taps during the fade-in go nowhere (not to the screen below, not to the
// popup's own button); once shown the button acts, and from the moment the
// popup starts to close neither it nor the screen below takes a tap until
// the fade-out has ended.
TEST_F(NavigationTest, APopupTakesTapsFromItsFirstFrameButActsOnlyWhileFullyShown) {
    engine::SceneObject& below = scene->Root().AddChild("board");
    below.Layout().PlaceTopLeft(0, 0, 1080, 1920);
    below.AddComponent<engine::Image>();
    int boardTaps = 0, answers = 0;
    below.AddComponent<engine::Button>().onClick.Bind([&boardTaps] { ++boardTaps; });
    UIPopup& popup = Popup("secondchance");
    popup.Object().AddComponent<engine::Image>();  // the dimming
    // The stretched card covers the same area as its parent, so the answer's position below can be
    // given in the board's coordinates.
    popup.animContainer->Layout().Stretch();
    // With the three positions equal, the card has no distance to travel and the answer stays
    // under the tapped point.
    popup.beginMove = popup.centerMove = popup.endMove = {0.0f, 0.0f};
    engine::SceneObject& answer = popup.animContainer->AddChild("answer");
    // The centre is 300 + 480 / 2 = 540 across and 900 + 120 / 2 = 960 down, the point that tap
    // uses.
    answer.Layout().PlaceTopLeft(300, 900, 480, 120);
    answer.AddComponent<engine::Image>();
    answer.AddComponent<engine::Button>().onClick.Bind([this, &answers] {
        ++answers;
        // The answer closes its own popup, so the next tap lands during the fade-out.
        popups->HideLastPopup();
    });
    Frames(3);
    auto tap = [this] {
        canvas->Tap({540.0f, 960.0f});  // the answer's centre, over the board
        Frames(1);
    };

    popups->OnShowPopup("secondchance");
    Frames(1);
    tap();
    // Adding the two counters checks both at once: neither the board nor the answer may have
    // reacted.
    EXPECT_EQ(boardTaps + answers, 0) << "while it fades in";
    Seconds(0.5f);
    tap();
    tap();
    EXPECT_EQ(answers, 1) << "answered once";
    EXPECT_EQ(boardTaps, 0) << "the second tap fell on the closing popup";
    Seconds(0.5f);
    tap();
    EXPECT_EQ(boardTaps, 1) << "closed: the board takes taps again";
}

TEST_F(NavigationTest, DuplicateNamesKeepTheFirstPopup) {
    UIPopup& first = Popup("win");
    engine::SceneObject& other = scene->Root().AddChild("other");
    // Popup would register its object under the object's own name, so the second popup is built by
    // hand on an object called other and then offered under the name win.
    auto& second = other.AddComponent<UIPopup>();
    popups->AddPopup("win", second);
    EXPECT_EQ(popups->FindPopup("win"), &first);
    EXPECT_EQ(CountLogged("Popup Name Is  Duplicate : 1"), 1u);
}

}  // namespace
