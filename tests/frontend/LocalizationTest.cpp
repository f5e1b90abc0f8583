// The word table, its reader and the language switch.
#include <set>

#include "FrontendFixture.h"
#include "calendar/CalendarDateText.h"
#include "engine/ui/Label.h"
#include "puzzle/CSVParse.h"
#include "ui/ComputedStringVariable.h"
#include "ui/LanguageItem.h"
#include "ui/LanguageList.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/LocalizedWordsSO.h"
#include "ui/StringLocalizedVariable.h"

namespace {

struct GridCase {
    const char* text;
    std::vector<std::vector<std::string>> lines;  // words of each line, padded
};

class CsvGridTest : public ::testing::TestWithParam<GridCase> {};

// The number of lines is checked first because the loop indexes the expected lines by position.
// Each line must also carry its own position as its index.
TEST_P(CsvGridTest, LinesArePaddedToTheWidestLine) {
    CSVParse table;
    table.ReadText(GetParam().text);
    ASSERT_EQ(table.wordsFromCSV.size(), GetParam().lines.size());
    for (std::size_t i = 0; i < table.wordsFromCSV.size(); ++i) {
        EXPECT_EQ(table.wordsFromCSV[i].index, static_cast<int>(i));
        EXPECT_EQ(table.wordsFromCSV[i].words, GetParam().lines[i]) << "line " << i;
    }
}

// Lines are split at "\n" only. In the first table "d,e" gains an empty third field to match
// "a,b,c", and in the third the blank line becomes two empty fields. Empty text still gives one
// line with one empty field.
INSTANTIATE_TEST_SUITE_P(
    Tables, CsvGridTest,
    ::testing::Values(GridCase{"a,b,c\nd,e", {{"a", "b", "c"}, {"d", "e", ""}}},
                      GridCase{"k,x\r\nm,y", {{"k", "x\r"}, {"m", "y"}}},  // "\r" stays in the last field
                      GridCase{"a,b\n\nc", {{"a", "b"}, {"", ""}, {"c", ""}}},  // empty lines stay
                      GridCase{"a,,c", {{"a", "", "c"}}},                       // empty fields stay
                      GridCase{"", {{""}}}));

class WordTableTest : public FrontendFixture {
protected:
    // Fills words from CSV text. The first field of a line is the key and the others are its texts
    // by language index, so "hello,Hello,Hola" gives "Hello" for 0 and "Hola" for 1. The table
    // reads the language through the pointer set here, so a later Save changes what Search returns
    // without loading again.
    LocalizedWordsSO& Table(const char* csv) {
        CSVParse reader;
        reader.ReadText(csv);
        words.currentLanguageIndex = &Language();
        words.SetCSVFile(reader.wordsFromCSV);
        return words;
    }
    LocalizedWordsSO words;
};

// Separates two kinds of empty answer. The table is three fields wide, so each key has two texts:
// language 2 is out of range and logged, while language 1 of "short" is only padding and stays
// silent. An unknown key gives an empty text too. No event is raised, because Search looks the
// index up itself.
TEST_F(WordTableTest, SearchReadsTheColumnOfTheCurrentLanguage) {
    Table("hello,Hello,Hola\nshort,Short\nhello,Again,Otra vez");
    struct Case {
        int language;
        const char* key;
        const char* text;
        bool logsOutOfRange;
    };
    const Case cases[] = {
        {0, "hello", "Hello", false}, {1, "hello", "Hola", false},
        {2, "hello", "", true},       {1, "short", "", false},  // padded: empty without a log line
        {0, "missing", "", false},
    };
    for (const Case& c : cases) {
        // Drops the lines of the previous case, so the count below belongs to this search alone.
        lines.clear();
        Language().Save(c.language);
        EXPECT_EQ(words.Search(c.key), c.text) << c.key << " in " << c.language;
        EXPECT_EQ(CountLogged(std::string(c.key) + ": Out Array Index"), c.logsOutOfRange ? 1u : 0u) << c.key;
    }
}

TEST_F(WordTableTest, TheFirstRowOfAKeyWinsAndBlankRowsAreReported) {
    // Splits into four lines: the second has no key and is reported with its index 1, the third
    // repeats a key and is ignored, and the fourth is the empty rest after the final line break,
    // which must not be reported.
    Table("hello,Hello\n,orphan\nhello,Again\n");
    Language().Save(0);
    EXPECT_EQ(words.Search("hello"), "Hello");
    EXPECT_EQ(words.localizedWordsData.size(), 1u);
    EXPECT_EQ(CountLogged("1_Rows Is Empty"), 1u);
    EXPECT_EQ(CountLogged("_Rows Is Empty"), 1u) << "a final line break is not a broken row";
}

TEST_F(FrontendFixture, ShippedTableHasEveryTextInEveryLanguage) {
    auto* table = SearchDataFromResourcesFolder::Get<LocalizedWordsSO>(ResourcesPathGame::LOCALIZED_WORDS);
    ASSERT_NE(table, nullptr);
    // Loads the words; the checks below read localizedWordsData directly, so it has to come first.
    table->AwakeScreen();
    LanguageList languages;
    languages.Load();
    ASSERT_EQ(languages.Languages().size(), 7u);
    for (const auto& [key, texts] : table->localizedWordsData) {
        // Stops at the first key with a wrong number of texts, while an empty text only records a
        // failure, so one run lists every gap in the table.
        ASSERT_EQ(texts.size(), languages.Languages().size()) << key;
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_FALSE(texts[i].empty()) << key << " in " << i;
    }
    // Search answers an unknown key with an empty text, so a key missing from the table would only
    // show as a blank label. This names the ones that must exist.
    for (const char* key :
         {"menu_new_game", "menu_continue", "settings_title", "difficulty_beginner", "difficulty_extreme",
          "tool_undo", "tool_erase", "tool_notes", "tool_hint", "toggle_on", "toggle_off", "game_mistakes",
          "mode_normal", "mode_battle", "button_close"})
        EXPECT_TRUE(table->HasKey(key)) << key;
    Language().Save(6);
    EXPECT_EQ(table->Search("menu_new_game"), "Новая игра");
}

TEST_F(FrontendFixture, LocalizedStringKeepsItsLastTextAndFollowsTheLanguage) {
    StringLocalizedVariable& newGame = LocalizedStrings::Get("menu_new_game");
    StringLocalizedVariable& missing = LocalizedStrings::Get("no_such_key");
    EXPECT_EQ(newGame.GetValue(), "New Game");
    EXPECT_EQ(missing.GetValue(), "");
    // The same key gives the same holder, so objects can keep its address and share one text.
    EXPECT_EQ(&LocalizedStrings::Get("menu_new_game"), &newGame);

    Language().Save(3);
    // The holder does not switch inside the raise. It still returns the old text here and has the
    // new one after a few frames, which is why other tests run three frames before reading such
    // texts.
    LanguageChannel().Raise(3);
    EXPECT_EQ(newGame.GetValue(), "New Game") << "the text changes one fixed step later";
    Frames(3);
    EXPECT_EQ(newGame.GetValue(), "Neues Spiel");
}

class LanguageRowTest : public FrontendFixture {
protected:
    // Builds one row the way a list would, Initialize before Setup, without the list around it.
    // The id is the language index that the row stands for.
    LanguageItem& Row(int id) {
        engine::SceneObject& object = scene->Root().AddChild("row_" + std::to_string(id));
        auto& item = object.AddComponent<LanguageItem>();
        item.Initialize({});
        item.Setup(SpriteData{"", "Lang", id}, false);
        return item;
    }
    // Records the index of each raise in order, so a test can check both how often the channel
    // fired and with what.
    void CountRaises() {
        LanguageChannel().Subscribe(
            {engine::NewListenerToken(), [this](int index) { raised.push_back(index); }});
    }
    std::vector<int> raised;
};

TEST_F(LanguageRowTest, ChoosingTheChosenLanguageDoesNothing) {
    LanguageItem& english = Row(0);
    CountRaises();
    EXPECT_TRUE(english.IsHighlighted());
    english.OnChangeLanguageClicked();
    EXPECT_TRUE(raised.empty());
    // The store is fresh and language 0 is already current, so a click on it must not write the
    // key either.
    EXPECT_FALSE(store.HasKey(Language().GetKeyPrefix()));
}

TEST_F(LanguageRowTest, ChoosingAnotherLanguageStoresItAndMovesTheCheckMark) {
    LanguageItem& english = Row(0);
    LanguageItem& french = Row(2);
    CountRaises();
    french.OnChangeLanguageClicked();
    EXPECT_EQ(raised, std::vector<int>{2});
    // The fallback of -1 tells a missing key from a stored index.
    EXPECT_EQ(store.GetInt(Language().GetKeyPrefix(), -1), 2);
    EXPECT_TRUE(french.IsHighlighted());
    // No frame runs after the click, so the other row has to drop its check mark in response to
    // the raise itself.
    EXPECT_FALSE(english.IsHighlighted());
}

TEST_F(FrontendFixture, ALabelShowsTheNewLanguageInTheFrameOfTheChange) {
    engine::SceneObject& object = scene->Root().AddChild("label");
    auto& label = object.AddComponent<engine::Label>();
    object.AddComponent<LocalizedText>().localizedVariable = &LocalizedStrings::Get("menu_settings");
    Frames(1);
    EXPECT_EQ(label.text, "Settings");
    Language().Save(1);
    LanguageChannel().Raise(1);
    // Checked with no frame after the raise, although a holder's own GetValue can still return the
    // old language at that moment. The label must not depend on that delay.
    EXPECT_EQ(label.text, "Ajustes");
}

// A text made by code from localized holders (the menu's date, "Killer · Hard") reads
// them while they still hold the old language; it must follow once they switched.
TEST_F(FrontendFixture, AComputedTextFollowsTheLanguageOfTheHoldersItReads) {
    StringLocalizedVariable& variant = LocalizedStrings::Get("variant_killer");
    StringLocalizedVariable& difficulty = LocalizedStrings::Get("tool_notes");
    ComputedStringVariable computed;
    // Reads both holders each time it is computed. Right after a raise they still hold the old
    // words, so a single refresh at that point would leave the label in English; the three frames
    // below cover the later switch.
    computed.compute = [&] { return variant.GetValue() + " · " + difficulty.GetValue(); };
    engine::SceneObject& object = scene->Root().AddChild("label");
    auto& label = object.AddComponent<engine::Label>();
    object.AddComponent<LocalizedText>().localizedVariable = &computed;
    Frames(1);
    EXPECT_EQ(label.text, "Killer · Notes");
    Language().Save(6);
    LanguageChannel().Raise(6);
    Frames(3);
    EXPECT_EQ(label.text, "Киллер · Заметки");
}

TEST_F(FrontendFixture, AnInactiveLabelShowsTheNewLanguageWhenItTurnsOn) {
    engine::SceneObject& object = scene->Root().AddChild("label");
    auto& label = object.AddComponent<engine::Label>();
    auto& localized = object.AddComponent<LocalizedText>();
    localized.localizedVariable = &LocalizedStrings::Get("menu_settings");
    Frames(2);
    EXPECT_EQ(label.text, "Settings");

    object.SetActive(false);
    Language().Save(1);
    LanguageChannel().Raise(1);
    Frames(5);
    // An inactive label keeps its old text however many frames pass. It catches up inside
    // SetActive(true), so it never appears in the old language, not even for one frame.
    EXPECT_EQ(label.text, "Settings");
    object.SetActive(true);
    EXPECT_EQ(label.text, "Ajustes");
}

TEST_F(FrontendFixture, ABrokenLanguageListStillOffersEnglish) {
    LanguageList list;
    // Unreadable JSON must leave a usable list: one entry, English at index 0, and one log line
    // that says so.
    list.LoadFromText("{ not json");
    ASSERT_EQ(list.Languages().size(), 1u);
    EXPECT_EQ(list.NameOf(0), "English");
    EXPECT_EQ(CountLogged("only English is offered"), 1u);
}

// Every language writes a daily game's date its own way, with the month's
// name in the form a date takes ("24 декабря", not "Декабрь 24").
TEST_F(FrontendFixture, ADateReadsTheWayEachLanguageWritesIt) {
    const CalendarDay christmasEve{2026, 12, 24};
    // Ordered by language index, from 0 for English to 6 for Russian; the loop below relies on
    // that order.
    const char* expected[] = {"December 24, 2026", "24 de diciembre de 2026", "24 décembre 2026",
                              "24. Dezember 2026", "24 de dezembro de 2026",  "24 dicembre 2026",
                              "24 декабря 2026"};
    for (int language = 0; language < 7; ++language) {
        Language().Save(language);
        LanguageChannel().Raise(language);
        // Gives the localized strings time to switch before the date is built from the new
        // language.
        Frames(3);
        EXPECT_EQ(CalendarDateText::Full(christmasEve), expected[language]) << "language " << language;
    }
    // Runs after the loop and so still in language 6. This form leaves the year out.
    EXPECT_EQ(CalendarDateText::DayAndMonth({2025, 3, 7}), "7 марта");
}

}  // namespace
