/*
 * Checks the layout of a form against rectangles worked out by hand, using a field table in memory
 * and fixed font metrics. The constructor fills the table and lays out the form from it. Tests
 * then change fields and let AdaptFormToFlds carry the change over, or set layout records
 * directly, and measure the result through RectOf and BoxOf. The last test checks the bytes of the
 * encoded file.
 */
#include <gmock/gmock.h>

#include "engine/schema/fields.h"
#include "schema/forms/auto_layout.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

constexpr FldNum kNotes = 3;
constexpr FldNum kGroup = 4;  // Its five buttons follow.
// The buttons take slots 5 to 9, so this is the first one after them that the fixture leaves
// empty.
constexpr FldNum kFree = 10;

// Every font has characters of 6 x 14 pixels.
class FormLayoutTest : public testing::Test {
 protected:
  FormLayoutTest() {
    metrics.measureFont = [](const FontSpec&) { return FormFontMetrics{6, 14}; };
    metrics.textWidth = [](const FontSpec&, std::string_view text) { return 6 * std::ssize(text); };
    fields[kNotes] = {.name = "Notes", .maxLength = 100};
    fields[kGroup] = NewFldDesc("Kind", FldType::kRadioGroup);
    for (int position = 0; position < 5; ++position) SetButton(kGroup + 1 + position, position);
    form = InitFormLayout(7, fields, 0, metrics);
  }

  void SetButton(FldNum slot, int position) {
    fields[slot] = {
        .name = "B", .type = FldType::kRadioButton, .group = kGroup, .position = position};
  }
  // Calculated from form.body at each call, so a record changed directly shows its effect without
  // Adapt.
  FldRect RectOf(FldNum field) const { return CalcFldRect(fields, form.body, field, metrics); }
  FormRect BoxOf(FldNum field) const { return GetFldUnionRect(RectOf(field)); }
  // Change the entry in fields first: this passes on only the kind of change, and reports the
  // other slots as unchanged.
  void Adapt(FldNum field, uint8_t change) {
    FldChanges changes{};
    changes[field] = change;
    AdaptFormToFlds(fields, changes, form, 0, metrics);
  }

  FormMetrics metrics;
  FldTable fields = NewFldTable();
  DetailForm form;
};

TEST_F(FormLayoutTest, ANewFormIsOneColumn) {
  EXPECT_EQ(form.body[kNameFld].size, (FormSize{35, 1}));
  EXPECT_EQ(form.body[kNotes].size, (FormSize{30, 3}));
  EXPECT_EQ(RectOf(kNameFld).label, (FormRect{16, 7, 24, 14}));
  // 35 characters of 6 pixels and 8 more give the width of 218; one line of 14 and 8 more give the
  // height of 22.
  EXPECT_EQ(RectOf(kNameFld).value, (FormRect{16, 25, 218, 22}));
  EXPECT_EQ(RectOf(kNotes).value, (FormRect{16, 72, 205, 50}));
  EXPECT_EQ(BoxOf(kGroup), (FormRect{16, 129, 349, 69}));
  // Three buttons fill a row: positions 0 and 2 share one, and position 3 starts the next.
  EXPECT_EQ(BoxOf(kGroup + 3).y, BoxOf(kGroup + 1).y);
  EXPECT_EQ(BoxOf(kGroup + 4), (FormRect{28, 173, 38, 21}));
  EXPECT_THAT(BuildTabOrder(fields, form.body), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_EQ(form.header.size, (FormSize{metrics.ToTenths(397), metrics.ToTenths(279)}));
  EXPECT_EQ(form.header.filter.category, 7);
  EXPECT_EQ(form.body[kNotes].valueFont, form.header.valueFont);
  EXPECT_EQ(form.body[kNotes].labelColor, kFormBlack);
}

TEST_F(FormLayoutTest, PlacesLabelAndValueByAlignment) {
  const struct {
    int alignment;
    bool above;
    int labelX, valueX;
  } cases[] = {{0, false, 384, 413}, {3, false, 384, 413}, {6, false, 355, 384},
               {8, false, 137, 166}, {9, false, 355, 384}, {0, true, 384, 384},
               {8, true, 166, 166}};
  LytCtl& ctl = form.body[kNameFld];
  // 1016 comes to pixel 384. The label is 24 wide with a gap of 5, so beside a value starting at
  // 384 it stands at 355. Where the value ends at 384 instead, it starts at 384 - 218 = 166 and
  // its label at 137.
  ctl.x = 1016;
  // Otherwise the alignment set below would not be the one in force, but the form's common one.
  ctl.masterLabel = false;
  for (const auto& c : cases) {
    ctl.alignment = static_cast<Alignment>(c.alignment);
    ctl.labelAbove = c.above;
    EXPECT_EQ(RectOf(kNameFld).label.x, c.labelX) << c.alignment << c.above;
    EXPECT_EQ(RectOf(kNameFld).value.x, c.valueX) << c.alignment << c.above;
  }
}

TEST_F(FormLayoutTest, AnAddedFieldTakesTheHighestGapAtTheMargin) {
  fields[kNotes] = {};
  Adapt(kNotes, kFldDeleted);
  EXPECT_FALSE(form.body[kNotes].shown);

  form.body.master().alignment = Alignment::kFieldEnd;
  form.body[kNameFld].alignment = Alignment::kLabelStart;
  fields[kFree] = NewFldDesc("Born", FldType::kDate);
  Adapt(kFree, kFldAdded);
  // The date is 15 * 6 + 8 = 98 wide; label, gap and value are 14 + 4 + 22 = 40 high. It starts at
  // the margin although the master alignment is by the field's end.
  EXPECT_EQ(BoxOf(kFree), (FormRect{16, 58, 98, 40}));
  // Slot 10 comes second because the order follows the place on the form, not the slot number.
  EXPECT_THAT(BuildTabOrder(fields, form.body), ElementsAre(2, 10, 4, 5, 6, 7, 8, 9));
}

TEST_F(FormLayoutTest, ButtonsAreShownWithTheirGroupAlone) {
  SetFldShown(fields, form.body, kGroup, false);
  SetButton(kFree, 5);
  Adapt(kFree, kFldAdded);
  EXPECT_FALSE(form.body[kFree].shown);
  EXPECT_THAT(BuildTabOrder(fields, form.body), ElementsAre(2, 3));

  fields[kGroup].flags |= kFldMandatory;
  // Only the group is reported as changed, yet its buttons must reappear with it, including the
  // one added while it was hidden.
  Adapt(kGroup, kFldChanged);
  EXPECT_THAT(BuildTabOrder(fields, form.body), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_TRUE(BoxOf(kGroup).Intersects(BoxOf(kFree)));
}

TEST_F(FormLayoutTest, EncodesRecordsAtTheirOffsets) {
  form.header.name = "One";
  const Bytes file = EncodeFormFile("QZINT", {&form, 1});
  // The body starts at 2536 and has 52 records of 32 bytes: 2536 + 1664 = 4200.
  ASSERT_EQ(file.size(), 4200u);
  EXPECT_EQ(GetWord(file, 6 + 54), 7);
  EXPECT_EQ(GetWord(file, 6 + 239), 80);
  EXPECT_EQ(GetWord(file, 6 + 249), form.header.size.width);
  const auto record = [&](FldNum field) { return ByteView(file).subspan(2536 + 32 * field, 32); };
  // Words stand low byte first after a single leading byte, so they are unaligned. Pixels 16 and 7
  // are stored as 42 and 19, followed by the size, 35 and 1.
  EXPECT_THAT(record(kNameFld), ElementsAre(1, 42, 0, 19, 0, 35, 0, 1, 0, 9, 9, 0, 0, 80, 0, 1, 0,
                                            7, 0, 0, 80, 0, 0, 0, 7, 0, 2, 0, 0, 0, 7, 0));
  EXPECT_EQ(GetWord(record(kGroup), 30), 0x00C5);
  EXPECT_EQ(DecodeRecord<LytBody>(ByteView(file).subspan(2536)), form.body);
}

}  // namespace
}  // namespace vantrell
