// Lookup by resource path, the factory and the library.
#include "SharedTestSupport.h"
#include "engine/core/Scene.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/IVariable.h"
#include "shared/IntVariableSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetFactory.h"

namespace {

// Counts how many were made, to see that a path is loaded once.
class CountingAsset : public ExtendedSharedAsset {
public:
    // Shared by the whole test run, so SetUp resets it to 0 before each test that reads it.
    static inline int made = 0;
    CountingAsset() { ++made; }
};

// The factory is a singleton and keeps its types between tests. Without the check, the second test
// would register the name again, which is refused and logs a line.
void RegisterTestTypes() {
    if (!SharedAssetFactory::Instance().IsRegistered("CountingAsset"))
        SharedAssetFactory::Instance().Register<CountingAsset>("CountingAsset");
}

class SearchData : public SharedFixture {
protected:
    // The base SetUp has to come first: it installs the repository's assets folder, which
    // UseScratchAssets then replaces. In the other order the tests would read the shipped files.
    void SetUp() override {
        SharedFixture::SetUp();
        RegisterTestTypes();
        UseScratchAssets();
        CountingAsset::made = 0;
    }
};

TEST_F(SearchData, GetDataForTheSamePathTwiceLoadsOnce) {
    WriteAsset("SharedAsset/test/counting", R"({"type": "CountingAsset"})");
    engine::Scene scene;
    auto& search = scene.CreateObject("Search").AddComponent<SearchDataFromResourcesFolder>();
    auto* first = search.GetData<CountingAsset>("SharedAsset/test/counting");
    auto* second = search.GetData<CountingAsset>("SharedAsset/test/counting");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // Equal pointers together with one construction show that the second call was answered from
    // the asset already loaded.
    EXPECT_EQ(CountingAsset::made, 1);
    EXPECT_EQ(search.resources.size(), 1u);
    // The cache is keyed by the full resource path, while the asset's own name is only the last
    // segment, here "counting".
    EXPECT_EQ(search.resources.count("SharedAsset/test/counting"), 1u);
    EXPECT_EQ(first->Name(), "counting");
    EXPECT_EQ(first->TypeName(), "CountingAsset");
}

TEST_F(SearchData, AMissingPathLogsResourceNotFoundAndGivesNull) {
    engine::Scene scene;
    auto& search = scene.CreateObject("Search").AddComponent<SearchDataFromResourcesFolder>();
    EXPECT_EQ(search.GetData<IntVariableSO>("SharedAsset/variables/nothing_here"), nullptr);
    EXPECT_EQ(CountLines(engine::LogLevel::Error, "Resource SharedAsset/variables/nothing_here not found."),
              1);
    // A failed lookup is not remembered as done: LoadData tries again and logs again, which takes
    // the count from 1 to 2.
    EXPECT_FALSE(search.LoadData("SharedAsset/variables/nothing_here"));
    EXPECT_EQ(CountLines(engine::LogLevel::Error, "Resource SharedAsset/variables/nothing_here not found."),
              2);
    // Failures leave no null entry behind, so an entry in the map always stands for a loaded asset
    // in this test.
    EXPECT_TRUE(search.resources.empty());
    // Paths that try to leave the folder are simply not found.
    EXPECT_EQ(search.GetData<IntVariableSO>("../outside"), nullptr);
    EXPECT_EQ(search.GetData<IntVariableSO>(""), nullptr);
}

TEST_F(SearchData, AnAssetOfAnotherTypeIsAnErrorAndNull) {
    WriteAsset("SharedAsset/events/evt_int", R"({"type": "GameEventIntDataTypeSO"})");
    // The file loads, but the asset cannot be given out as the requested type. The caller gets
    // null and the log names both types.
    auto* wrong = SearchDataFromResourcesFolder::Get<IntVariableSO>("SharedAsset/events/evt_int");
    EXPECT_EQ(wrong, nullptr);
    EXPECT_TRUE(
        Logged("Resource SharedAsset/events/evt_int is a GameEventIntDataTypeSO, not a IntVariableSO."));
    // The asset itself is fine and stays loaded.
    EXPECT_NE(SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>("SharedAsset/events/evt_int"),
              nullptr);
}

TEST_F(SearchData, InterfacesCanBeAskedFor) {
    WriteAsset("SharedAsset/variables/var_int", R"({"type": "IntVariableSO", "intVariable": 6})");
    // The requested type may be an interface and not just a concrete class. Both lookups read the
    // same file, so each must report 6.
    auto* variable = SearchDataFromResourcesFolder::Get<IVariable<int>>("SharedAsset/variables/var_int");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetValue(), 6);
    auto* condition = SearchDataFromResourcesFolder::Get<IIntCondition>("SharedAsset/variables/var_int");
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->IntValueCondtion(), 6);
}

TEST_F(SearchData, BrokenDataFilesAreNotFoundWithAReason) {
    // Each file fails for a different reason: text that does not parse, an object without a type,
    // a type nobody registered, and valid JSON that is not an object.
    WriteAsset("SharedAsset/bad/not_json", "{ this is not json");
    WriteAsset("SharedAsset/bad/no_type", R"({"intVariable": 1})");
    WriteAsset("SharedAsset/bad/unknown", R"({"type": "NoSuchType"})");
    WriteAsset("SharedAsset/bad/array", R"([1, 2])");
    for (const char* path : {"SharedAsset/bad/not_json", "SharedAsset/bad/no_type", "SharedAsset/bad/unknown",
                             "SharedAsset/bad/array"}) {
        EXPECT_EQ(SearchDataFromResourcesFolder::Get<ExtendedSharedAsset>(path), nullptr) << path;
        // The general message must appear once for each path, whatever the cause. The specific
        // reason is a line of its own, checked after the loop for two of the cases.
        EXPECT_EQ(CountLines(engine::LogLevel::Error, std::string("Resource ") + path + " not found."), 1)
            << path;
    }
    EXPECT_TRUE(Logged("SharedAsset/bad/unknown: unknown type \"NoSuchType\""));
    EXPECT_TRUE(Logged("SharedAsset/bad/no_type: the data file has no \"type\"."));
}

TEST_F(SearchData, TheSceneComponentAndTheLibraryHandOutTheSameAsset) {
    WriteAsset("SharedAsset/test/counting", R"({"type": "CountingAsset"})");
    // Looked up before any scene exists, so static access has to work without the component.
    auto* direct = SearchDataFromResourcesFolder::Get<CountingAsset>("SharedAsset/test/counting");
    engine::Scene scene;
    scene.CreateObject("Search").AddComponent<SearchDataFromResourcesFolder>();
    auto* viaScene = SearchDataFromResourcesFolder::Get<CountingAsset>("SharedAsset/test/counting");
    // Adding the component must not lead to a second copy. Two copies would hold separate values,
    // and a change made through one would be missed by users of the other.
    EXPECT_EQ(direct, viaScene);
    EXPECT_EQ(CountingAsset::made, 1);
}

TEST_F(SearchData, ACacheDropsItsPointersWhenTheLibraryIsReleased) {
    WriteAsset("SharedAsset/test/counting", R"({"type": "CountingAsset"})");
    engine::Scene scene;
    auto& search = scene.CreateObject("Search").AddComponent<SearchDataFromResourcesFolder>();
    ASSERT_NE(search.GetData<CountingAsset>("SharedAsset/test/counting"), nullptr);
    // Destroys the asset while the component still has its pointer cached. Handing that pointer
    // out again would give access to a deleted object.
    SharedAssetLibrary::Instance().ReleaseAll();
    ASSERT_NE(search.GetData<CountingAsset>("SharedAsset/test/counting"), nullptr);
    // The construction count shows the reload. Comparing addresses would prove nothing, since the
    // new object may be placed where the old one was.
    EXPECT_EQ(CountingAsset::made, 2);
}

TEST_F(SearchData, FactoryKeepsTheFirstRegistration) {
    // The name is already taken by the real type, so the call returns false and changes nothing.
    EXPECT_FALSE(SharedAssetFactory::Instance().Register<CountingAsset>("IntVariableSO"));
    EXPECT_TRUE(Logged("Type IntVariableSO is already registered"));
    WriteAsset("SharedAsset/variables/var_int", R"({"type": "IntVariableSO"})");
    // Had the second registration won, this file would have produced a CountingAsset and the typed
    // lookup would give null.
    EXPECT_NE(SearchDataFromResourcesFolder::Get<IntVariableSO>("SharedAsset/variables/var_int"), nullptr);
}

TEST_F(SearchData, AnAssetCanBePlacedWithoutADataFile) {
    auto asset = std::make_unique<IntVariableSO>();
    asset->intVariable = 11;
    // Ownership moves to the library, so the local pointer is empty afterwards and the asset has
    // to be reached by its path.
    ASSERT_TRUE(SharedAssetLibrary::Instance().Add("SharedAsset/generated/var_int", std::move(asset),
                                                   "IntVariableSO"));
    auto* found = SearchDataFromResourcesFolder::Get<IntVariableSO>("SharedAsset/generated/var_int");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetValue(), 11);
    // A path can be filled only once; adding to an occupied one is refused with false.
    EXPECT_FALSE(SharedAssetLibrary::Instance().Add("SharedAsset/generated/var_int",
                                                    std::make_unique<IntVariableSO>()));
}

}  // namespace
