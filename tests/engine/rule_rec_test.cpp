/*
 * Holds rule and template records to fixed byte offsets and to the ranges that decoding enforces.
 * One sample rule serves both rule tests: the first compares chosen words of its encoding and
 * decodes it back, the second spoils one word at a time. Encoding does not check ranges, so the
 * tests can build bad records with it and expect decoding to refuse them.
 */
#include "engine/records/rule_rec.h"

#include "engine/records/color_tmpl.h"
#include "engine/records/ltr_tmpl.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

constexpr size_t kTrigger = 33;
constexpr size_t kCondition1 = 325;
constexpr size_t kActionA = 909;
// Actions are 410 bytes apart: 909 + 3 * 410 = 2139.
constexpr size_t kActionD = 2139;

RuleRec WeeklyAgent() {
  RuleRec rule{.name = "Weekly", .active = true};
  rule.trigger.data =
      TimerTrig{.frequency = TimerTrig::Frequency::kWeekly, .time = 540, .weekday = 2};
  // The second day is stored as 0x04, so the first day's bit is 0x02 and the lowest bit belongs to
  // no day.
  rule.conditions[0].data = TimeIntervalTrig{.days = {false, true}, .endTime = 1020};
  AddItemAct add{.connect = true, .category = 4};
  add.values[kNameFld] = 7;
  rule.actions[0].data = add;
  // Filling the last action and leaving the two before it at their defaults shows that an action
  // keeps its place whatever the others hold.
  rule.actions[3].data = PrintLetterAct{.toPrinter = true, .copies = 3, .font = {1, 100}};
  return rule;
}

TEST(RuleRecTest, StoresEachTypeAtItsOffsets) {
  const Bytes bytes = EncodeRecord(WeeklyAgent());
  const std::pair<size_t, int> words[]{
      {31, 1},
      {kTrigger, 1},
      {kTrigger + 194, 540},
      {kTrigger + 196, 2},
      {kCondition1 + 192, 0x04},
      {kCondition1 + 196, 1020},
      {kActionA, 6},
      {kActionA + 188, 0x02},
      {kActionA + 190, 4},
      {kActionA + 194 + 2 * kNameFld, 7},
      {kActionD + 196, 3},
      {kActionD + 200, 100},
  };
  for (const auto& [offset, value] : words) EXPECT_EQ(GetWord(bytes, offset), value) << offset;
  EXPECT_EQ(DecodeRecord<RuleRec>(bytes), WeeklyAgent());
}

TEST(RuleRecTest, RefusesUnknownTypesAndNumbersOutOfRange) {
  for (const size_t offset :
       {kTrigger, kTrigger + 2, kTrigger + 196, kActionA + 2, kActionA + 190}) {
    // Encoded afresh for each offset, so that a refusal can only come from the one word changed.
    Bytes bytes = EncodeRecord(WeeklyAgent());
    PutWord(bytes, offset, 300);
    EXPECT_FALSE(DecodeRecord<RuleRec>(bytes)) << offset;
  }
}

TEST(TemplateRecordTest, RefusesAColourOutsideThePaletteAndAFileOutsideItsDirectory) {
  ColorTmpl colors{.name = "Status", .category = 1, .field = 3, .slots = {{{3, 15}}}};
  EXPECT_EQ(DecodeRecord<ColorTmpl>(EncodeRecord(colors)), colors);
  // 15 is the last colour accepted.
  colors.slots[0].color = 16;
  EXPECT_FALSE(DecodeRecord<ColorTmpl>(EncodeRecord(colors)));

  EXPECT_TRUE(
      DecodeRecord<LtrTmpl>(EncodeRecord(LtrTmpl{"A", 1, "PIM00000.TXT"})).value().IsText());
  EXPECT_FALSE(DecodeRecord<LtrTmpl>(EncodeRecord(LtrTmpl{"A", 1, "../boot.mlw"})));
}

}  // namespace
}  // namespace vantrell
