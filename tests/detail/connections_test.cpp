// Connection fields, their picker, and items added from them.
#include "detail/item_commands.h"
#include "engine/items/link_sets.h"
#include "engine/schema/class_life.h"
#include "schema/forms/form_file.h"
#include "shell/main_window.h"
#include "tests/detail/item_test.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using ui::Key;

// Items are numbered from 0 in the order they are built: Persuasion 0, Emma 1, Ulysses 2, and
// Austen 0 among the people. The next book added gets 3.
class ConnectionTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    people = BuildClass("People");
    books = BuildClass("Books");
    wrote = BuildLink(people, "Wrote", books, "Written by");
    for (const char* title : {"Persuasion", "Emma", "Ulysses"}) BuildObj(books, title);
    BuildObj(people, "Austen");
  }

  std::string Shown(const UserDialog& window) {
    return user.PaintedTexts(window.Control(kWrote)).at(0);
  }
  // Reads the stored link, not the window, so it tells what has really been saved. Author 0 is
  // Austen.
  ObjSet Written(ObjNum author = 0) const { return *ReadQualBlock(wrote, author); }

  // People has no fields of its own, so the connection gets the first number after the built-in
  // ones.
  static constexpr FldNum kWrote = kFirstUserFld;
  ClassNum people = kNone;
  ClassNum books = kNone;
  LinkNum wrote = kNone;
};

TEST_F(ConnectionTest, ThePickerConnectsAStoredItemAtOnce) {
  const UserDialog emma = Open(books, "Emma");
  const UserDialog window = Open(people, "Austen");
  EXPECT_EQ(Shown(window), "(none)");
  Tab();
  user.Press(Key::kRight);
  // The picker lists by name and starts at Emma: the first space connects her, p goes to
  // Persuasion, and the second space connects that.
  user.Type(" p ");
  Screenshot(user.TopDialog().window(), "picker");
  user.Press(Key::kEscape);
  // Nothing was saved by hand. The set holds item numbers, so Persuasion comes first here though
  // Emma is shown first.
  EXPECT_EQ(Written(), (ObjSet{0, 1}));
  // The book's window was open all along and must follow a change made from the other end.
  EXPECT_EQ(Shown(emma), "Austen");
  EXPECT_EQ(Shown(window), "Emma");
  user.Press(Key::kDown);
  EXPECT_EQ(Shown(window), "Persuasion");
  // A letter goes to the connected item that starts with it, and Left opens that item.
  user.Type("e");
  user.Press(Key::kLeft);
  EXPECT_EQ(Window().Text(kNameFld), "Emma");

  // Without this the deletion would ask first, and no script here answers.
  Prefs.confirmDeletes = false;
  user.Menu("Edit", "Delete Item...");
  EXPECT_EQ(Shown(window), "Persuasion");
}

TEST_F(ConnectionTest, TypingAWildcardInThePickerMovesNowhere) {
  Open(people, "Austen");
  Tab();
  user.Press(Key::kRight);
  // Down goes from Emma to Persuasion. The asterisk must leave the choice there, so that the space
  // connects item 0.
  user.Press(Key::kDown);
  user.Type("* ");
  user.Press(Key::kEscape);
  EXPECT_EQ(Written(), (ObjSet{0}));
}

TEST_F(ConnectionTest, ANewItemIsConnectedWhenItIsSaved) {
  Add(people);
  user.Type("Joyce\t");
  user.Press(Key::kDown, ui::kAlt);
  // Connects Emma and Ulysses, then opens a window for a new book.
  user.Type("e u +");
  user.Type("Dubliners\n");
  EXPECT_EQ(Window().Caption(), "Add Item (People)");
  // Dubliners, number 3, is stored already, but Joyce is not, so it cannot have an author yet.
  EXPECT_TRUE(ReadQualBlock(OtherEnd(wrote), 3)->Empty());

  // Its number will be given to another item.
  Expecting({Box("all the items", "Yes")}, [&] { DeleteViewObjs(books, {1}); });
  Save();
  // Emma, number 1, was still waiting to be connected when deleted, and must have left the waiting
  // set before Joyce was stored.
  EXPECT_EQ(Written(1), (ObjSet{2, 3}));
}

TEST_F(ConnectionTest, OnlyItemsAddedFromTheFieldAreConnected) {
  Prefs.continuousEntry = true;
  Open(people, "Austen");
  // Continuous entry offers a new window after Sanditon. Lady Susan, typed there, still counts as
  // added from the field.
  user.Type("\t+Sanditon\nLady Susan");
  Close(Box("Save new item: Lady Susan?", "Yes"));
  EXPECT_EQ(Written(), (ObjSet{3, 4}));

  Open(books, "Ulysses");
  Close();
  Add(books);
  // This one becomes number 5 and must stay out of Austen's set.
  user.Type("Dubliners\n");
  Close();
  EXPECT_EQ(Written(), (ObjSet{3, 4}));
}

TEST_F(ConnectionTest, SeveralLinesMakeAList) {
  DetailForm form = *ReadForm(people, 0);
  // The height of the field alone turns it from one line into a list.
  form.body[kWrote].size.height = 4;
  ASSERT_TRUE(WriteForm(people, 0, form));
  ASSERT_TRUE(SetObjLinks(wrote, 0, {0, 1}));
  Open(people, "Austen");
  Tab();
  user.Press(Key::kDown);
  Screenshot(PimMainWnd, "connection-list");
  user.Press(Key::kLeft);
  EXPECT_EQ(Window().Text(kNameFld), "Persuasion");
}

TEST_F(ConnectionTest, AWindowOutlivesTheCategoryItIsConnectedTo) {
  const UserDialog window = Open(people, "Austen");
  Open(books, "Emma");
  // Emma's window goes with its category, while Austen's stays and loses the connection field.
  Expecting({}, [&] { ASSERT_TRUE(DeleteClass(books)); });
  EXPECT_THAT(WindowTitles(), ElementsAre("Item Detail (People)"));
  window.Type(kNameFld, "Jane\t");
  // With the connection gone, Tab from the name has no other field to go to.
  EXPECT_EQ(Focused(), kSaveButtonFld);
  Save();
  EXPECT_THAT(NamesOf(people), ElementsAre("Jane"));
}

TEST_F(ConnectionTest, ATelephoneLogEntryIsConnectedToWhoWasDialled) {
  // Without a category for the log there is nothing to add the entry to, only message 309.
  Expecting({InfoBox(309)}, [&] { OpenPhoneLogObj({people, 0}); });
  Prefs.phoneLogCategory = books;
  Expecting({}, [&] { OpenPhoneLogObj({people, 0}); });
  user.Type("Call\n");
  EXPECT_EQ(Written(), ObjSet{3});
}

}  // namespace
}  // namespace vantrell
