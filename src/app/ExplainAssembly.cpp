/*
 * Adds the explaining hint to the game screen: an ExplainHint component with its panel and board
 * marks, driven by the explain, next and close buttons. The booster supplies the test and the
 * payment for spending, and a reset or newly loaded game closes an open explanation. The state
 * field reads the component's current stage and step each time it is asked for.
 */
#include "app/ExplainAssembly.h"

#include <any>

#include "board/ExplainHint.h"
#include "board/ExplainMarks.h"
#include "board/ExplainPanel.h"
#include "board/GameScreenView.h"
#include "board/SudokuBoardView.h"
#include "board/SudokuOutput.h"
#include "board/ToolButton.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "generator/LadderTechnique.h"
#include "play/GameModeFactory.h"
#include "play/PlaySceneBuilder.h"
#include "progression/BoosterResource.h"

namespace app {

namespace {

// The spending follows the plain hint: with none left the booster's own notice answers.
void BindBooster(ExplainHint& explain, BoosterResource* hints) {
    // Without a booster, canSpend and spend are left unset and only the error is logged.
    if (!hints) {
        engine::Logger::Error("[ExplainAssembly] No hint boosters: explaining spends nothing");
        return;
    }
    explain.canSpend = [hints] { return hints->BoolValueCondtion(); };
    explain.spend = [hints] { hints->UpdateResource(-BoosterResource::BOOSTER_USED); };
}

nlohmann::ordered_json State(const ExplainHint& explain, int size) {
    nlohmann::ordered_json state;
    state["stage"] = ExplainHint::StageName(explain.CurrentStage());
    const auto& step = explain.CurrentStep();
    // With no step there is just the stage and a null technique; the keys for cells, units and
    // digits are absent, not empty.
    if (!step) {
        state["technique"] = nullptr;
        return state;
    }
    using Kind = SudokuBoardCreator::ExplainedStep::Kind;
    // A wrong digit is not a solving technique, so it gets a fixed name and step->technique is not
    // read for it.
    state["technique"] = step->kind == Kind::WrongDigit
                             ? std::string("wrong-digit")
                             : std::string(SudokuBoardCreator::LadderTechnique::Name(step->technique));
    auto cells = nlohmann::ordered_json::array();
    // Cells are numbered row by row from 0: with size 9, cell 17 becomes [1, 8] and cell 40
    // becomes [4, 4].
    for (int cell : step->focus) cells.push_back({cell / size, cell % size});
    state["cells"] = cells;
    state["units"] = step->units;
    auto digits = nlohmann::ordered_json::array();
    // Numbers count from 0 inside the step and from 1 in the report, so 0 is written as digit 1.
    for (int number : SudokuBoardCreator::ExplainedStep::NumbersOf(step->numbers)) digits.push_back(number + 1);
    state["digits"] = digits;
    // An elimination step reports no single target cell, so the key is left out for it.
    if (step->kind != Kind::Eliminate) state["cell"] = {step->cell / size, step->cell % size};
    return state;
}

}  // namespace

void ExplainAssembly::Build(GameContext& context) {
    auto* view = context.scene.FindComponent<GameScreenView>(true);
    if (!view || !view->board || !view->explain) {
        engine::Logger::Error("[ExplainAssembly] No game screen: no explaining hint");
        return;
    }
    engine::SceneObject& screen = view->Object();
    SudokuOutput& output = view->board->Output();
    auto& explain = screen.AddChild("explain_hint").AddComponent<ExplainHint>();
    explain.output = &output;
    explain.panel = &ExplainPanel::Build(screen);
    explain.marks = &ExplainMarks::Build(view->board->Object());
    BindBooster(explain, context.scene.FindComponent<BoosterResource>(true));

    // The lambdas capture a reference to the component, not to a local object, so they stay valid
    // after Build for as long as the component lives.
    view->explain->button->onClick.Bind([&explain] { explain.OnExplainClicked(); });
    explain.panel->next->onClick.Bind([&explain] { explain.OnNextClicked(); });
    explain.panel->close->onClick.Bind([&explain] { explain.Close(); });
    // A new game, or the board going away, ends an open explanation.
    output.onResetExtended.Bind([&explain] { explain.Close(); });
    if (GameModeFactory* modes = context.play ? context.play->gameModeFactory : nullptr)
        modes->onGameLoaded.Bind([&explain](const std::any&) { explain.Close(); });
    context.state.Provide(EXPLAIN, [&explain, &output] {
        // A grid size of 0 would make State divide by zero, so 9 stands in until the output has a
        // positive size.
        const int size = output.gridSize > 0 ? output.gridSize : 9;
        return State(explain, size);
    });
}

}  // namespace app
