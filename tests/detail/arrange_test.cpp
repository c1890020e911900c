// Arranging a form: moving fields by mouse and keys, the grid, and Rearrange.
#include "resources/dialogs/arrange.h"
#include "detail/form/arrange_dlg.h"
#include "engine/schema/class_table.h"
#include "schema/forms/auto_layout.h"
#include "schema/forms/form_file.h"
#include "tests/detail/item_test.h"

namespace vantrell {
namespace {

using ui::Key;
namespace arrange = res::arrange;

class ArrangeTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    books = BuildClass("Books", {{"Pages", FldType::kNumber}, {"Notes", FldType::kText}});
    pages = Fld(books, "Pages");
    notes = Fld(books, "Notes");
  }

  DetailForm Stored() const { return ReadForm(books, 0).value(); }
  FormRect BoxOf(const DetailForm& form, FldNum field) const {
    return GetFldUnionRect(CalcFldRect(GetClassFlds(books), form.body, field, screenFormMetrics));
  }
  static ui::Point Inside(const FormRect& box) { return {box.x + 4, box.y + 4}; }

  ClassNum books = kNone;
  FldNum pages = kNone;
  FldNum notes = kNone;
};

TEST_F(ArrangeTest, RearrangePushesOverlappingFieldsAside) {
  const FldTable& fields = GetClassFlds(books);
  DetailForm form = Stored();
  LytBody& body = form.body;
  body[pages].x = body[notes].x = body[kNameFld].x;
  body[pages].y = body[notes].y = body[kNameFld].y;
  RelayoutForm(fields, form, screenFormMetrics);
  ASSERT_TRUE(RearrangeFlds(fields, body, screenFormMetrics));
  const FormRect name = BoxOf(form, kNameFld);
  for (const FldNum field : {pages, notes}) {
    const FormRect box = BoxOf(form, field);
    EXPECT_FALSE(box.Intersects(name)) << field;
    EXPECT_EQ(box.x, name.x);  // Stacked ones go below, with their left edges aligned.
  }
  EXPECT_EQ(BoxOf(form, pages).y, name.bottom() + 4);
  EXPECT_FALSE(RearrangeFlds(fields, body, screenFormMetrics));

  // One that starts right of the middle of another goes beside it.
  const FormRect pagesBox = BoxOf(form, pages);
  body[notes].x = screenFormMetrics.ToTenths(pagesBox.x + pagesBox.width - 3);
  body[notes].y = body[pages].y;
  ASSERT_TRUE(RearrangeFlds(fields, body, screenFormMetrics));
  EXPECT_EQ(BoxOf(form, notes).x, pagesBox.right() + 4);
  EXPECT_EQ(BoxOf(form, notes).y, pagesBox.y);
}

TEST_F(ArrangeTest, MovesFieldsByMouseAndKeysOnTheGrid) {
  BuildObj(books, "Emma");
  const DetailForm before = Stored();
  const FormRect pagesBox = BoxOf(before, pages);
  Open(books, "Emma");

  // Nothing moved: OK saves nothing.
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    EXPECT_EQ(dlg.Caption(), "Arrange Detail Form - Books - Initial Form");
    EXPECT_FALSE(dlg.Control(kCancel).IsShown());
    dlg.Click("OK");
  });
  EXPECT_EQ(Stored(), before);
  // A click on a field counts as a change.
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    user.Click(dlg.Control(kArrangeSurfaceId), Inside(pagesBox));
    EXPECT_EQ(dlg.Text(arrange::kFields), "Pages");
    EXPECT_EQ(dlg.Text(kOk), "&Save Arrangement");
    dlg.Click("Cancel");
  });

  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    Screenshot(dlg.window(), "arrange");
    const ui::Window surface = dlg.Control(kArrangeSurfaceId);
    // Dropped far above the pane, the field stays inside it.
    user.Drag(surface, Inside(pagesBox), {Inside(pagesBox).x + 41, -300});
    EXPECT_EQ(dlg.Text(kOk), "&Save Arrangement");
    EXPECT_TRUE(dlg.Control(kCancel).IsShown());
    dlg.Click("Save Arrangement");
  });
  const DetailForm dragged = Stored();
  const FormRect box = BoxOf(dragged, pages);
  EXPECT_EQ(box.y, 0);
  // On the medium grid, a quarter of a character across.
  const int step = screenFormMetrics.fixedCharWidth / 2;
  EXPECT_EQ(screenFormMetrics.ToPixels(dragged.body[pages].x) % step, 0);
  EXPECT_NEAR(box.x, pagesBox.x + 41, step);
  EXPECT_EQ(dragged.body[pages].tabPosition, kNameFld);  // Now the first from the top.
  EXPECT_EQ(
      Window().Control(pages).Bounds().top,
      ToUiRect(CalcFldRect(GetClassFlds(books), dragged.body, pages, screenFormMetrics).value).top);

  // By keys on the fine grid: Tab to the field, pick it up, move it and drop it.
  const auto moveNotes = [&](UserDialog dlg) {
    dlg.Click("Set Alignment...", [](UserDialog snap) {
      snap.Click("Fine");
      snap.Click("OK");
    });
    user.Click(dlg.Control(kArrangeSurfaceId), {1, 1});
    for (int n = 0; n < 4 && dlg.Text(arrange::kFields) != "Notes"; ++n) user.Press(Key::kTab);
    user.Press(Key::kSpace);
    user.Press(Key::kRight, ui::kCtrl);
    user.Press(Key::kDown);
    user.Press(Key::kSpace);
    user.Type("x");  // Typing reaches no control.
  };
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    moveNotes(dlg);
    dlg.Click("Cancel");
  });
  EXPECT_EQ(Stored(), dragged);
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    moveNotes(dlg);
    dlg.Click("Save Arrangement");
  });
  const FormRect moved = BoxOf(Stored(), notes);
  EXPECT_EQ(moved.x, BoxOf(dragged, notes).x + 20);
  EXPECT_EQ(moved.y, BoxOf(dragged, notes).y + 1);
  EXPECT_EQ(Window().Text(notes), "");
}

// The selected field's label is framed as in an item window: widened by a sixth of a character
// at the sides and a quarter of one above and below, in a black outline rounded by those two.
TEST_F(ArrangeTest, FramesTheSelectedFieldsLabel) {
  BuildObj(books, "Emma");
  const FormRect pagesBox = BoxOf(Stored(), pages);
  Open(books, "Emma");
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    user.Click(dlg.Control(kArrangeSurfaceId), Inside(pagesBox));
    // Dropped on the grid, the field may have moved and the form been shown anew.
    const ui::Window surface = dlg.Control(kArrangeSurfaceId);
    ui::Rect label;
    for (const PaintedText& text : user.Painted(surface.Parent())) {
      if (text.text == "Pages") label = text.box;
    }
    const ui::FontMetrics font = ui::ScreenMetrics();
    const ui::Size widening{font.averageWidth / 6, font.height / 4};
    std::vector<ui::DrawnShape> outlines;
    for (const ui::DrawnShape& shape : user.PaintedShapes(surface)) {
      if (shape.kind == ui::DrawnShape::kOutline) outlines.push_back(shape);
    }
    EXPECT_THAT(
        outlines,
        testing::ElementsAre(testing::AllOf(
            testing::Field(&ui::DrawnShape::box, label.Inset(-widening.width, -widening.height)),
            testing::Field(&ui::DrawnShape::color, ui::kBlack),
            testing::Field(&ui::DrawnShape::corner, widening))));
    dlg.Click("Cancel");
  });
}

TEST_F(ArrangeTest, ScrollsWhileAFieldIsHeldBeyondThePane) {
  // Wider than any screen, so that the form can scroll to the right.
  DetailForm wide = Stored();
  wide.body[notes].size.width = 400;
  RelayoutForm(GetClassFlds(books), wide, screenFormMetrics);
  BuildObj(books, "Emma");
  const FormRect pagesBox = BoxOf(wide, pages);
  const int line = screenFormMetrics.fixedCharWidth;
  // Once as the point leaves the pane, then every 100 ms until the field is dropped.
  for (const auto& [hold, lines] : {std::pair(0, 1), {1000, 11}}) {
    ASSERT_TRUE(WriteForm(books, 0, wide));
    Open(books, "Emma");
    ui::Point outside;
    user.Menu("Options", "Layout...", [&](UserDialog dlg) {
      outside = {dlg.Control(arrange::kWorkArea).Bounds().Width() + 5, Inside(pagesBox).y};
      user.Drag(dlg.Control(kArrangeSurfaceId), Inside(pagesBox), outside, hold);
      dlg.Click("Save Arrangement");
    });
    const int moved = BoxOf(Stored(), pages).x - pagesBox.x;
    EXPECT_NEAR(moved, outside.x - Inside(pagesBox).x + lines * line, line) << hold;
    Close();
  }

  // A field carried by keys goes a page further when the form moves a page under it.
  ASSERT_TRUE(WriteForm(books, 0, wide));
  Open(books, "Emma");
  int page = 0;
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    page = dlg.Control(arrange::kWorkArea).Bounds().Width() / 2;
    user.Click(dlg.Control(kArrangeSurfaceId), Inside(pagesBox));
    user.Press(Key::kSpace);
    user.Press(Key::kPageDown, ui::kCtrl);
    user.Press(Key::kSpace);
    dlg.Click("Save Arrangement");
  });
  EXPECT_GT(BoxOf(Stored(), pages).x - pagesBox.x, page);
}

TEST_F(ArrangeTest, TabFromTheButtonsReachesTheFormAndNoFieldControl) {
  const DetailForm stored = Stored();
  BuildObj(books, "Emma");
  Open(books, "Emma");
  user.Menu("Options", "Layout...", [&](UserDialog dlg) {
    dlg.Control(kOk).SetFocus();
    user.Press(Key::kTab);
    EXPECT_TRUE(dlg.Control(kArrangeSurfaceId).HasFocus());
    user.Press(Key::kTab);
    EXPECT_EQ(dlg.Text(arrange::kFields), "Pages");
    EXPECT_TRUE(dlg.Control(kArrangeSurfaceId).HasFocus());
    // The OK button keeps its place when it becomes Save Arrangement.
    const ui::Rect ok = dlg.Control(kOk).Bounds();
    user.Press(Key::kSpace);
    user.Press(Key::kDown, ui::kCtrl);
    user.Press(Key::kSpace);
    EXPECT_EQ(dlg.Text(kOk), "&Save Arrangement");
    EXPECT_EQ(dlg.Control(kOk).Bounds(), ok);
    dlg.Click("Cancel");
  });
  EXPECT_EQ(Stored(), stored);
  // With nothing changed the form answers to the letters of Save and Cancel, as their
  // buttons would, though one reads OK and the other is hidden.
  for (const char letter : {'S', 'C'}) {
    user.Menu("Options", "Layout...", [&](UserDialog dlg) {
      user.Click(dlg.Control(kArrangeSurfaceId), {1, 1});
      user.Press(ui::CharKey(letter), ui::kAlt);
      EXPECT_FALSE(dlg.IsOpen()) << letter;
    });
  }
}

}  // namespace
}  // namespace vantrell
