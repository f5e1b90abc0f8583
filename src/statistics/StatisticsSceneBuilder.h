#pragma once
// Puts the statistics into the scene: the store of records, the statistics
// popup ("statistics") and the result popup ("win"), in the game's popup
// style. The composition root calls Build once, after the popup container
// exists, and binds:
//   playSystems.gameModeFactory->onPlayGameExtended.Bind(
//       [c = made.container](const std::any& mode) { c->OnPlayGameExtended(mode); });
//   made.result->onReplayClicked.Bind(...);  made.result->onHomeClicked.Bind(...);
// and opens the result with popups->ShowPopupWithParameter("win", std::any(won)).
#include <memory>

#include <nlohmann/json.hpp>

struct NavigationRefs;
class GameResultPopup;
class StatisticsContainer;
class StatisticsPopup;
namespace engine {
class SceneObject;
}

struct StatisticsObjects {
    StatisticsContainer* container = nullptr;
    StatisticsPopup* statistics = nullptr;
    GameResultPopup* result = nullptr;
};

class StatisticsSceneBuilder {
public:
    static constexpr const char* OBJECT_NAME = "statistics";

    // nav may be null: then only the store is made (no popups).
    static StatisticsObjects Build(engine::SceneObject& parent, const NavigationRefs* nav);

    // For the state line: every record as stored, in list order.
    static nlohmann::ordered_json State(const StatisticsContainer& container);

private:
    static StatisticsPopup& BuildStatisticsPopup(const NavigationRefs& nav, StatisticsContainer& container);
    static GameResultPopup& BuildResultPopup(const NavigationRefs& nav, StatisticsContainer& container);
};
