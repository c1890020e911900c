// Finding and correcting misspellings, and the user's dictionary.
#include <cstdlib>

#include "detail/spelling/spell_state.h"
#include "detail/spelling/user_words.h"
#include "detail/spelling/word_context.h"
#include "resources/dialogs/spelling.h"
#include "shell/help.h"
#include "shell/programs.h"
#include "tests/detail/item_test.h"

namespace vantrell {
namespace {

using enum SpellState::Reach;
using testing::ElementsAre;

// The checker calls every word right, so the constructor runs through the whole text and asked
// holds each word it was given. The outer quotes and the digit are cut off, (-...-) and (%...%)
// are passed over, an unclosed (- hides the rest, and the run of 37 letters is not asked about.
TEST(SpellStateTest, ChecksWordsButNoMergeCodes) {
  std::vector<std::string> asked;
  const std::string text =
      "'it's' co-op -- (-Nmae-) 4caf\xE9 (%x%)" + std::string(37, 'z') + " (end (-unclosed";
  const SpellState state(text, [&](std::string_view word) {
    asked.emplace_back(word);
    return true;
  });
  EXPECT_THAT(asked, ElementsAre("it's", "co-op", "caf\xE9", "end"));
}

// Every word counts as wrong here, yet words already replaced are not offered again: after the
// first two calls the next word is "y". An empty correction removes "y" and leaves both spaces
// around it.
TEST(SpellStateTest, ACorrectionTakesTheCaseOfEachWordUnlessItOnlyChangesThat) {
  SpellState state("Th x TH th y th x", [](std::string_view) { return false; });
  state.ReplaceMisspelling("the", kEverywhere);
  state.ReplaceMisspelling("X", kHere);
  EXPECT_EQ(state.Word(), "y");
  state.ReplaceMisspelling("", kHere);
  EXPECT_EQ(state.Word(), "x");
  state.Accept(kHere);
  EXPECT_TRUE(state.IsDone());
  EXPECT_EQ(state.text(), "The X THE the  the x");
}

TEST(WordContextTest, ShowsTheWordInItsLineWhereverItLies) {
  // The word is given by offset and length: "one" and its line end take 0 to 4, "two " takes 5 to
  // 8, so "thre" starts at 9.
  const WordContext context = GetWordContext("one\r\ntwo thre four\r\nfive", 9, 4);
  EXPECT_THAT((std::array{context.lineBefore, context.left, context.word, context.right,
                          context.lineAfter}),
              ElementsAre("one", "two ", "thre", " four", "five"));
  for (const std::string filler : {"ab ", "\r\n", "."}) {
    for (std::string text; text.size() < 300; text += filler) {
      // The matcher is turned round on purpose: the word shown may lose its front when much text
      // precedes it, so "rd" would pass but "wor" would not.
      EXPECT_THAT("word", testing::EndsWith(GetWordContext(text + "word", text.size(), 4).word));
    }
  }
}

class SpellingTest : public ItemTest {
 protected:
  UserDialog OpenWith(const std::string& text) {
    const ClassNum notes = BuildClass("Notes", {LongText("Body")});
    BuildObj(notes, "Memo", {{"Body", text}});
    const UserDialog window = Open(notes, "Memo");
    window.Control(kFirstUserFld).SetFocus();
    Settle();
    return window;
  }

  void Check(auto... scripts) { user.Menu("Tools", "Spell Check...", scripts...); }
};

TEST_F(SpellingTest, CorrectsBySuggestionAndLearnsWordsWithoutHelp) {
  PutFile(ProgramDir() / "vantrell.hlp", "# Start\n## Spelling\n<!-- contexts: 1667 1668 -->\n");
  // What follows \x1A does not count as words, and it is gone once the file is written again.
  PutFile(UserWordsPath(), "Ostrevane\r\n\x1Astale");
  const UserDialog window =
      OpenWith("Dear all,\r\nwe recieve Ostrevane from Vantrell.\r\nRecieve it from Vantrell!");
  Check([&](UserDialog dlg) {
    const ui::Window context = dlg.Control(res::spell_check::kContext);
    EXPECT_THAT(user.PaintedTexts(context), testing::Contains("recieve"));
    user.Press(ui::Key::kF1);
    // F1 opens nothing although the help file lists contexts; the last lines of the test show that
    // the same file does open from the menu.
    EXPECT_EQ(ShownHelpTopic(), "");
    dlg.Click("Suggestions", [](UserDialog correct) {
      correct.Pick(res::correct_spelling::kSuggestions, "receive");
      correct.Click("Everywhere");
    });
    dlg.Click("Permanently");
    // Nothing is left to correct: Everywhere took both spellings of "recieve", and Permanently
    // took both places of "Vantrell".
    EXPECT_FALSE(dlg.Enabled(res::spell_check::kHere));
    dlg.Click("Done");
  });
  EXPECT_EQ(window.Text(kFirstUserFld),
            "Dear all,\r\nwe receive Ostrevane from Vantrell.\r\nReceive it from Vantrell!");
  // Adding a word that is already there succeeds without writing it twice.
  EXPECT_TRUE(AddUserWord("Vantrell"));
  EXPECT_EQ(FileContents(UserWordsPath()), "Ostrevane\r\nVantrell\r\n");
  Check(InfoBox(690));
  user.Menu("Help", "Index");
  EXPECT_EQ(ShownHelpTopic(), "Start");
}

TEST_F(SpellingTest, TellsOfADictionaryThatIsMissingOrIncomplete) {
  OpenWith("wrod");
  // The folder is still empty, so no dictionary is found at first.
  const Path shared = MakeDir("shared");
  ::setenv("XDG_DATA_DIRS", shared.c_str(), 1);
  Check(InfoBox(691));
  // A Hunspell dictionary is a .dic file with an .aff file beside it; only the first is put here.
  PutFile(MakeDir("shared/hunspell") / "en_US.dic", "1\nword\n");
  Check(InfoBox(683));
  ::unsetenv("XDG_DATA_DIRS");
}

}  // namespace
}  // namespace vantrell
