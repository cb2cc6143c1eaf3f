// The files that the menus read: the lists of levels and puzzles, and the translations.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "base/files.h"
#include "menu/data/chess_puzzle_data.h"
#include "menu/data/level_data.h"
#include "platform/storage/assets.h"
#include "platform/text/font.h"
#include "platform/text/utf8.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using namespace App::Data;
using namespace Platform;
using nlohmann::json;
using testing::HasSubstr;

const std::filesystem::path ASSETS = SANQO_TEST_ASSETS;

// Writes the contents to a temporary list.json and expects the loader to throw an AssetError whose
// message holds both the file's name and the clue. Whoever edits the data by hand can then find
// the faulty entry. The contents are printed on failure, since one call may be one of many in a
// loop.
void ExpectRefused(const json& contents, const std::string& clue,
                   const std::function<void(const std::filesystem::path&)>& load) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "list.json";
    Base::WriteFileAtomically(file, contents.dump());
    EXPECT_THAT([&] { load(file); },
                testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("list.json"), HasSubstr(clue))))
        << contents;
}

TEST(MenuData, ABrokenPuzzleIsNamed) {
    // The rook on a1 mates by going to d1. Each string below changes this position in one respect,
    // so it can be refused only for that.
    const std::string good = "3k5/9/9/9/9/9/9/9/R8/4K4 w";
    for (const json& bad : json::array({
             7, "", "3k5/9/9/9/9/9/9/R8/4K4 w",
             "3k5/9/9/9/9/9/9/9/R9R/4K4 w",  // Off the board.
             "3k5/9/9/9/9/9/9/9/X8/4K4 w",   // No such piece.
             "9/9/9/9/9/9/9/9/R8/4K4 w",     // No general.
             "3k5/9/9/9/9/9/9/9/R8/4K4 b",   // Not Red's move.
             "3k5/9/9/9/9/9/9/9/3R5/4K4 w",  // The general could be taken.
             "3k5/9/9/9/9/9/9/9/r8/r3K4 w",  // Red is mated.
         })) {
        // The sound puzzle stands first, so the message has to count to index 1 and not merely
        // name the list.
        ExpectRefused({{"puzzleNames", json::array({"a", "b"})}, {"puzzleFens", json::array({good, bad})}},
                      "puzzleFens[1]", ChessPuzzleData::Load);
    }
    ExpectRefused({{"puzzleNames", json::array({"a"})}, {"puzzleFens", json::array({good, good})}},
                  "puzzleFens[1] has no entry in puzzleNames", ChessPuzzleData::Load);
    // An array in place of the object has no keys at all, and the first list looked for is the one
    // named.
    ExpectRefused(json::array(), "puzzleNames", ChessPuzzleData::Load);
}

TEST(MenuData, TheShippedPuzzlesAreCheckedWithoutALogLineForEach) {
    // Has to exist before the loading starts, or it would miss the lines that it is there to
    // count.
    const Testing::LogCapture log;
    EXPECT_THAT(ChessPuzzleData::Load(ASSETS / "data/puzzles.json").puzzleFens,
                testing::SizeIs(testing::Gt(100)));
    EXPECT_THAT(log.Infos(), testing::IsEmpty());
}

TEST(MenuData, ABrokenLevelIsNamed) {
    using Texts = std::vector<std::string>;
    // A picture that is really shipped, so a case that uses it fails for another reason than its
    // picture.
    const std::string picture = "gallery/tea_room.jpg";
    for (const auto& [scenes, pictures, clue] : std::vector<std::tuple<Texts, Texts, std::string>>{
             {{"Room", "Moon"}, {picture, picture}, "levelSceneName[1], \"Moon\""},
             {{"Room"}, {"gallery/moon.jpg"}, "levelSprites[0]"},
             {{"Room"}, {"locales/en.json"}, "neither a PNG nor a JPEG"},
             {{"Room"}, {picture, picture}, "levelSprites has 2 entries and levelSceneName has 1"},
             {{}, {}, "empty"},
         }) {
        ExpectRefused({{"levelSceneName", scenes}, {"levelSprites", pictures}}, clue,
                      [](const auto& file) { LevelData::Load(file, ASSETS, Texts{"Room"}); });
    }
}

json Language(const std::string& code) {
    return json::parse(Base::ReadFile(ASSETS / "locales" / (code + ".json")));
}

// Each term, alone and with each of its parameters.
std::set<std::string> TermsOf(const json& language) {
    // Matches a name in braces, such as {count}.
    const std::regex parameter(R"(\{\w+\})");
    std::set<std::string> terms;
    for (const auto& entry : language.items()) {
        const std::string text = entry.value();
        // An empty translation leaves its key out, so it counts as missing.
        if (!text.empty()) terms.insert(entry.key());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), parameter);
             match != std::sregex_iterator(); ++match) {
            // For a key "turn" with the text "{name} has {count}" the set holds "turn",
            // "turn{name}" and "turn{count}". Word order may differ between languages, and a
            // parameter used twice counts once, but one that is lost or misspelt makes the sets
            // differ.
            terms.insert(entry.key() + match->str());
        }
    }
    return terms;
}

// That English has every term in use is checked by each test of the whole app, for the terms that it meets.
TEST(Languages, HaveTheSameTermsWithTheSameParameters) {
    // ContainerEq lists the terms found on one side only, which points straight to the entry to
    // mend.
    EXPECT_THAT(TermsOf(Language("vi")), testing::ContainerEq(TermsOf(Language("en"))));
}

TEST(Languages, TheFontsHaveEveryCharacter) {
    // The names of the puzzles are shown as they stand in their file and not through the
    // translations, so they are added by hand.
    std::vector<std::string> texts = ChessPuzzleData::Load(ASSETS / "data/puzzles.json").puzzleNames;
    for (const char* code : {"en", "vi"}) {
        for (const json& text : Language(code)) texts.push_back(text);
    }
    for (const std::string& text : texts) {
        for (const char32_t character : DecodeUtf8(text)) {
            // A line break is never drawn and needs no glyph. Other characters must be in both
            // typefaces, since a text may be set in either.
            EXPECT_TRUE(character == U'\n' || (Font::Get(Typeface::Regular).Has(character) &&
                                               Font::Get(Typeface::Bold).Has(character)))
                << fmt::format("U+{:04X} in \"{}\"", std::uint32_t{character}, text);
        }
    }
}

}  // namespace
