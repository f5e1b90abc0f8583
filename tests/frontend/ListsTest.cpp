// Object pools, the recycling list and the page scroller.
#include "FrontendFixture.h"
#include "engine/ui/ScrollArea.h"
#include "ui/ExpandableListHandler.h"
#include "ui/PoolsSceneBehaviour.h"
#include "ui/ScrollObject.h"
#include "ui/ScrollObjectPool.h"
#include "ui/UIScrollSnap.h"

namespace {

TEST_F(FrontendFixture, PoolReusesAFreeObjectBeforeMakingANewOne) {
    engine::SceneObject& object = scene->Root().AddChild("pool");
    auto& pool = object.AddComponent<PoolsSceneBehaviour>();
    pool.numPoolsStart = 2;
    // The first frame runs the pool's warm-up, which creates the two free objects checked below.
    Frames(1);
    ASSERT_EQ(pool.ObjectsPool().size(), 2u);
    EXPECT_EQ(pool.CountInUse(), 0u);

    engine::SceneObject& a = pool.GetSceneNodePool();
    engine::SceneObject& b = pool.GetSceneNodePool();
    engine::SceneObject& c = pool.GetSceneNodePool();
    EXPECT_EQ(pool.ObjectsPool().size(), 3u) << "all in use: a new one";
    // With a, b and c all taken, b is the only free object, so the next request must return
    // exactly b and the pool must stay at three.
    pool.ReturnObjectToPool(b);
    EXPECT_EQ(&pool.GetSceneNodePool(), &b);
    EXPECT_EQ(pool.ObjectsPool().size(), 3u);
    (void)a, (void)c;
}

TEST_F(FrontendFixture, PoolNeverHandsOutAnObjectInUseUnderAnInactiveParent) {
    engine::SceneObject& object = scene->Root().AddChild("pool");
    auto& pool = object.AddComponent<PoolsSceneBehaviour>();
    engine::SceneObject& hiddenScreen = scene->Root().AddChild("hidden");
    Frames(1);
    engine::SceneObject& used = pool.GetObjectPool(hiddenScreen);
    // The used object now sits under an inactive parent although nobody returned it. Judging free
    // objects by whether they are visible in the hierarchy would hand it out a second time.
    hiddenScreen.SetActive(false);
    EXPECT_NE(&pool.GetSceneNodePool(), &used);
}

// The board takes its cell views in its own first frame, which may run
// before the pool's: what it took stays where it put it.
TEST_F(FrontendFixture, ObjectsTakenBeforeThePoolStartsStayWithTheirTaker) {
    engine::SceneObject& taker = scene->Root().AddChild("board");
    engine::SceneObject& object = scene->Root().AddChild("pool");
    auto& pool = object.AddComponent<PoolsSceneBehaviour>();
    pool.numPoolsStart = 3;
    // Taken before any frame has run, so the pool has to supply an object ahead of its warm-up.
    // The warm-up then counts this one: with numPoolsStart at 3 the total is 3, not 4, and one is
    // in use.
    engine::SceneObject& taken = pool.GetObjectPool(taker);
    Frames(1);
    EXPECT_EQ(taken.Parent(), &taker);
    EXPECT_TRUE(taken.ActiveSelf());
    EXPECT_EQ(pool.CountInUse(), 1u);
    EXPECT_EQ(pool.ObjectsPool().size(), 3u) << "the warm-up made its objects once";
}

// A minimal list row that keeps the int it was given, so a test can tell which data an item shows.
// The value -1 means Setup has not run, and data of another type makes any_cast throw.
class Row : public ScrollObject {
public:
    void Initialize(const std::any&) override { ++initialized; }
    void Setup(const std::any& data, bool) override { value = std::any_cast<int>(data); }
    void Removed() override { ++removed; }
    int value = -1;
    int initialized = 0;
    int removed = 0;
};

class RecyclingListTest : public FrontendFixture {
protected:
    // A viewport of 5 rows of 140 px with 12 px gaps, over `count` rows.
    ExpandableListHandler& List(int count) {
        engine::SceneObject& view = scene->Root().AddChild("list");
        // Height is 5 * 140 + 4 * 12 = 748. Rows repeat every 152 units, so row n starts at 152 *
        // n and row 5, at 760, lies just below the view at offset 0.
        view.Layout().PlaceTopLeft(0, 0, 800, 5 * 140 + 4 * 12);
        engine::SceneObject& content = view.AddChild("content");
        scroll = &view.AddComponent<engine::ScrollArea>();
        scroll->content = &content;
        pool = &view.AddComponent<ScrollObjectPool>();
        pool->itemTemplate = [](engine::SceneObject& o) -> ScrollObject& { return o.AddComponent<Row>(); };
        pool->scrollRect = scroll;
        // Lays out the view before the content is loaded, because which rows are visible depends
        // on the size of the viewport.
        canvas->UpdateLayout();
        std::vector<int> data(count);
        // Each value equals its row index, so after scrolling the item at row 52 must hold 52.
        for (int i = 0; i < count; ++i) data[i] = i;
        pool->LoadContent(ScrollObjectPool::ConvertToScrollItemsList(data), nullptr);
        return *pool->expandableListHandler;
    }
    // Runs the layout right after moving the content, so a test can check the visible rows without
    // advancing a frame.
    void ScrollTo(float y) {
        scroll->SetScrollPosition({0.0f, y});
        canvas->UpdateLayout();
    }
    engine::ScrollArea* scroll = nullptr;
    ScrollObjectPool* pool = nullptr;
};

TEST_F(RecyclingListTest, OnlyVisibleRowsHoldItemsAndScrollingReusesThem) {
    ExpandableListHandler& list = List(100);
    EXPECT_EQ(list.TopItemIndex(), 0);
    EXPECT_EQ(list.BottomItemIndex(), 4);
    EXPECT_EQ(list.ItemsInUse(), 5u);

    // The view covers 70 to 818. Row 0 ends at 140 and row 5 begins at 760, so six rows are needed
    // at once.
    ScrollTo(70.0f);  // rows 0 and 5 are both partly in view
    EXPECT_EQ(list.TopItemIndex(), 0);
    EXPECT_EQ(list.BottomItemIndex(), 5);
    EXPECT_EQ(list.ItemsInUse(), 6u);

    // Offset 7600 is exactly the top of row 50, and the view ends at 8348, where row 54 ends. That
    // makes five rows again.
    ScrollTo(152.0f * 50);
    EXPECT_EQ(list.TopItemIndex(), 50);
    EXPECT_EQ(list.BottomItemIndex(), 54);
    EXPECT_EQ(list.ItemsInUse(), 5u);
    // Six items were needed at most, so the bound leaves room for one spare while still ruling out
    // an item per row.
    EXPECT_LE(list.Pool().CreatedCount(), 7u) << "items are reused, not made per row";
    auto* row = dynamic_cast<Row*>(list.ItemAt(52));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, 52);
    // A row that has scrolled out of view gives its item back, so asking for it returns null.
    EXPECT_EQ(list.ItemAt(3), nullptr);
}

TEST_F(RecyclingListTest, OneRowIsExpandedAtATimeAndRequestsDuringAnAnimationAreIgnored) {
    ExpandableListHandler& list = List(10);
    list.ExpandItem(1, 200.0f, false);
    EXPECT_TRUE(list.IsExpandingOrCollapsing());
    // Asked for while row 1 is still animating, so it is dropped, not queued: row 1 is still the
    // expanded one after the animation ends.
    list.ExpandItem(3, 200.0f, false);
    EXPECT_EQ(list.ExpandedItemIndex(), 1);
    Seconds(1.0f);
    EXPECT_FALSE(list.IsExpandingOrCollapsing());
    // The second argument is added to the row's own height: 140 + 200 = 340.
    EXPECT_FLOAT_EQ(list.PlaceholderAt(1)->Layout().sizeDelta.y, 340.0f);

    // Nothing is animating now, so the request is taken. Row 1 collapses to 140 while row 3 grows
    // to 140 + 100 = 240, and scrolling must be enabled again at the end.
    list.ExpandItem(3, 100.0f, true);
    Seconds(1.0f);
    EXPECT_EQ(list.ExpandedItemIndex(), 3);
    EXPECT_FLOAT_EQ(list.PlaceholderAt(1)->Layout().sizeDelta.y, 140.0f);
    EXPECT_FLOAT_EQ(list.PlaceholderAt(3)->Layout().sizeDelta.y, 240.0f);
    EXPECT_TRUE(scroll->Enabled());
}

TEST_F(RecyclingListTest, FewerDataHidesRowsAndTheEmptySourceIsReported) {
    ExpandableListHandler& list = List(6);
    list.RefeshScrollItems(ScrollObjectPool::ConvertToScrollItemsList(std::vector<int>{7, 8}));
    EXPECT_EQ(list.DataCount(), 2);
    EXPECT_EQ(list.ItemsInUse(), 2u);
    // The items are set up again with the new data: row 1 held 1 and now shows 8.
    EXPECT_EQ(dynamic_cast<Row*>(list.ItemAt(1))->value, 8);

    // A null source must end in one log line and not in a crash.
    pool->scrollItems = nullptr;
    pool->OnLoadScrollObjectPooling();
    EXPECT_EQ(CountLogged("Scroll Items Is Zero"), 1u);
}

class ScrollSnapTest : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        engine::SceneObject& view = scene->Root().AddChild("pages");
        view.Layout().PlaceTopLeft(0, 0, 1000, 600);
        engine::SceneObject& content = view.AddChild("content");
        scroll = &view.AddComponent<engine::ScrollArea>();
        scroll->content = &content;
        scroll->horizontal = true;
        scroll->vertical = false;
        // Without inertia the content stays where the drag leaves it, so the snapping alone
        // decides the final position.
        scroll->inertia = false;
        snap = &view.AddComponent<UIScrollSnap>();
        snap->scrollRectComponent = scroll;
        // Pages are as wide as the view, so page p rests at x = 1000 * p.
        snap->pageSize = {1000, 600};
        canvas->UpdateLayout();
        snap->SetUp(3);
        Frames(2);
    }
    // A drag of `distance` units towards the next page over `seconds`.
    void Drag(float distance, float seconds) {
        engine::PointerEventData event;
        snap->OnBeginDrag(event);
        snap->OnDrag(event);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            scroll->SetScrollPosition({scroll->ScrollPosition().x + distance / steps, 0});
            loop->Frame(seconds / steps);
            snap->OnDrag(event);
        }
        snap->OnEndDrag(event);
        Seconds(2.0f);
    }
    engine::ScrollArea* scroll = nullptr;
    UIScrollSnap* snap = nullptr;
};

// Shows that the time taken matters as well as the distance. From page 0, 150 units leave the
// content at x = 150, nearest to page 0: in 0.2 s this still turns the page, in 0.5 s it goes
// back. From page 2 the same swipe returns to 2000, as there is no fourth page. The 600 unit drag
// ends nearer to 1000 than to 0.
TEST_F(ScrollSnapTest, AFastSwipeMovesOnePageAndASlowDragSnapsToTheNearest) {
    struct Case {
        int from;
        float distance;
        float seconds;
        int page;
    };
    const Case cases[] = {
        {0, 150.0f, 0.2f, 1},   // fast: one page on, though page 0 is nearer
        {0, 150.0f, 0.5f, 0},   // slow: the nearest page
        {1, -150.0f, 0.2f, 0},  // fast back
        {2, 150.0f, 0.2f, 2},   // no page after the last
        {0, 600.0f, 0.5f, 1},   // slow past half a page
    };
    for (const Case& c : cases) {
        // The cases share one scroller, so each begins by placing it on its own start page.
        snap->SetPage(c.from);
        Frames(1);
        Drag(c.distance, c.seconds);
        EXPECT_EQ(snap->GetCurrentPage(), c.page) << c.distance << " in " << c.seconds << " from " << c.from;
        EXPECT_FLOAT_EQ(scroll->ScrollPosition().x, 1000.0f * c.page);
    }
}

}  // namespace
