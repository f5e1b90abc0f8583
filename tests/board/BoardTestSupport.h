/*
 * Puts a real board into a headless scene and lets a test play it by cell coordinates. SetUp
 * installs the store and assets in the global services, then builds the scene, the board and the
 * pad; StartGame puts a level into the shared holder and has the board load it. Moves go through
 * the board's output object, and Disagreement then compares the record in the holder with the cell
 * views. Services, shared assets, tweens and the log sink live outside the fixture, so TearDown
 * has to undo each of them before the next test.
 */
#pragma once
// A headless board for tests: the game's assets, a fresh in-memory store, a
// scene with a canvas and one board of 9 x 9 cells with its number pad, built
// the way the game screen builds them, and helpers to read what the record
// and the views hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/CellNumbersNote.h"
#include "board/CellOutput.h"
#include "board/CellOutputNote.h"
#include "board/ICell.h"
#include "board/SudokuBoardView.h"
#include "board/SudokuOutput.h"
#include "board/SudokuOutputCellsSelected.h"
#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UiRoot.h"
#include "play/PlaySharedAssets.h"
#include "play/SudokuInput.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IVariable.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetFactory.h"
#include "shared/SharedAssetLibrary.h"
#include "ui/UiSharedAssets.h"

namespace boardtest {

// A valid solution: raw value of (row, col) in 0..8.
inline int SolutionRaw(int row, int col) {
    // Rows within a band shift by 3 and each band by 1 more, so no row, column or box repeats a
    // value. Row 4, column 5 gives (12 + 1 + 5) % 9 = 0.
    return (row * 3 + row / 3 + col) % 9;
}

// Every cell is written with its solution value, row by row; the "t" prefix alone marks a clue.
// With diagonal clues the cells begin t0,1,2 and the second row begins 3,t4.
template <class IsClue>
std::string LevelLine(IsClue isClue) {
    std::string line = "7,3,3";
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            line += std::string(",") + (isClue(r, c) ? "t" : "") + std::to_string(SolutionRaw(r, c));
    return line;
}

inline std::string DiagonalCluesLine() {
    return LevelLine([](int r, int c) { return r == c; });
}

class BoardFixture : public ::testing::Test {
public:
    void SetUp() override {
        // Empties the library first, so assets an earlier test loaded cannot carry their values
        // into this one.
        SharedAssetLibrary::Instance().ReleaseAll();
        engine::Services::SetPreferences(&store);
        resources = std::make_unique<engine::Resources>(std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets");
        engine::Services::SetAssets(resources.get());
        UiSharedAssets::Register(SharedAssetFactory::Instance());
        PlaySharedAssets::Register(SharedAssetFactory::Instance());
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
        // Each line arrives as a view and is copied into logged.
        sink = engine::Logger::AddSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        scene = std::make_unique<engine::Scene>();
        scene->Root().AddComponent<engine::UiRoot>();
        holder = SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
        // A failure here leaves SetUp at once, and GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_NE(holder, nullptr);
        engine::SceneObject& boardObject = scene->CreateObject("board");
        boardObject.Layout().PlaceTopLeft(36, 330, 1008, 1008);
        board = &SudokuBoardView::Create(boardObject);
        pad = &scene->CreateObject("number_pad").AddComponent<SudokuInput>();
        board->UseNumberPad(*pad);
        Frames(4);
    }

    void TearDown() override {
        // The scene goes first, while the assets and services its objects may use are still
        // installed. The sink is removed after the releases, so messages logged during them are
        // still caught.
        scene.reset();
        engine::TweenManager::Clear();
        SharedAssetLibrary::Instance().ReleaseAll();
        engine::Logger::RemoveSink(sink);
        engine::Services::SetPreferences(nullptr);
        engine::Services::SetAssets(nullptr);
    }

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) scene->Tick(seconds);
    }

    // The holder must have its level before LoadGame, which takes no argument.
    void StartGame(const std::string& line = DiagonalCluesLine()) {
        holder->SetValue(std::make_shared<SudokuLevelData>(line));
        board->LoadGame();
        Frames(2);
    }

    template <class T>
    T* Setting(const char* path) {
        return SearchDataFromResourcesFolder::Get<T>(path);
    }
    void SetSetting(const char* path, bool value) {
        auto* setting = Setting<ISaveAndLoadData<bool>>(path);
        // ASSERT returns from this helper alone; the calling test carries on after the failure.
        ASSERT_NE(setting, nullptr) << path;
        setting->Save(value);
    }
    void SetNotesMode(bool on) {
        Setting<IVariable<bool>>(ResourcesPathGame::NOTE_CELL_ENABLED)->SetValue(on);
    }

    // Fetch this again after each StartGame, which puts a new level object into the holder.
    SudokuLevelData& Record() { return holder->Current(); }
    SudokuOutput& Output() { return board->Output(); }
    SudokuOutputCellsSelected& Selection() { return board->Selection(); }
    ICell& Cell(int row, int col) { return *Output().gridCells.Get(row, col); }
    void Select(int row, int col) { Output().OnCellClicked(row, col); }
    int Correct(int row, int col) { return Record().GetCorrectNumber(row, col); }
    // Steps to the next digit and wraps, so 4 gives 5 and 9 gives 1; the result differs from any
    // correct digit in 1..9.
    int WrongDigit(int row, int col) { return Correct(row, col) % 9 + 1; }
    // FillNumberToCell gets no position, so the cell must be selected first.
    void Place(int row, int col, int digit) {
        Select(row, col);
        Output().FillNumberToCell(digit);
    }
    // Leaves notes mode off afterwards, even if it was on before the call.
    void Note(int row, int col, int digit) {
        SetNotesMode(true);
        Place(row, col, digit);
        SetNotesMode(false);
    }

    // Empty when record and view agree on the cell, else what differs.
    std::string Disagreement(int row, int col) {
        ICell& cell = Cell(row, col);
        // Unchecked cast: the grid's cells must be CellOutput objects for the label and note
        // checks below.
        auto& output = static_cast<CellOutput&>(cell);
        const int number = Record().GetNumberToCellOutput(row, col);
        const auto& notes = Record().SearchCellData(row, col).notesNumber;
        const std::string where = "(" + std::to_string(row) + "," + std::to_string(col) + ") ";
        if (cell.NumberOnCell() != number)
            return where + "number view " + std::to_string(cell.NumberOnCell()) + " record " +
                   std::to_string(number);
        // An empty cell must show no text at all, not "0".
        const std::string text = number > 0 ? std::to_string(number) : "";
        if (output.numberText->GetText() != text)
            return where + "text '" + output.numberText->GetText() + "'";
        if (cell.IsCorrectNumber() != (number > 0 && number == Correct(row, col)))
            return where + "correct flag";
        if (cell.GetNumbersNote() != notes) return where + "notes differ";
        if (number > 0 && !notes.empty()) return where + "number and notes at once";
        const auto& labels = output.cellNumbersNote->cellsOutputNote;
        if (labels.size() != notes.size()) return where + "note labels " + std::to_string(labels.size());
        for (const auto& [digit, label] : labels) {
            if (!label || label->Number() != digit || !label->Object().ActiveInHierarchy())
                return where + "note label of " + std::to_string(digit);
            // Slots count from 0, so the label of digit 7 must hang under slot 6.
            const auto& slot =
                *output.cellNumbersNote->noteEmptyObjsPlaying[static_cast<std::size_t>(digit - 1)];
            if (label->Object().Parent() != &slot)
                return where + "note label slot of " + std::to_string(digit);
        }
        return {};
    }
    // Scans row by row and stops at the first differing cell, whose position starts the message.
    std::string BoardDisagreement() {
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (auto what = Disagreement(r, c); !what.empty()) return what;
        return {};
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the store outlives the resources and the scene.
    engine::MemoryPreferenceStore store;
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Scene> scene;
    // These three pointers own nothing; board and pad point into the scene and end with
    // scene.reset().
    SudokuLevelDataSO* holder = nullptr;
    SudokuBoardView* board = nullptr;
    SudokuInput* pad = nullptr;
    std::vector<std::string> logged;
    int sink = 0;
};

}  // namespace boardtest
