// Does the same random work on a database and on a few maps, and compares the two.
#include <random>
#include <set>

#include "engine/items/obj_delete.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_life.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "tests/engine/db_contents.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

// Each step changes the database first and then items_ and links_ in the same way; links_ holds
// pairs of source and target. The seed is fixed, so a failing step comes up again on the next run.
class ModelTest : public DatabaseTest {
 protected:
  int Below(size_t limit) { return static_cast<int>(random_() % limit); }
  // Needs at least one item, as Below divides by its limit.
  ObjNum AnyItem() { return std::next(items_.begin(), Below(items_.size()))->first; }

  std::string AnyText(int maxLength) {
    std::string text(1 + Below(maxLength), ' ');
    // Three letters in two cases make names that differ in case alone frequent, which puts the
    // order of equal names to the test.
    for (char& c : text) c = "abcABC"[Below(6)];
    return text;
  }

  // Adds an item when given kNone, otherwise changes that item. Fields left out of the record must
  // keep their texts, so the model overwrites just those in texts; the connections are replaced as
  // a whole.
  void Store(ObjNum item) {
    ObjBfr record{category_};
    ObjTexts texts;
    for (FldNum field : ListFlds(GetClassFlds(category_))) {
      const FldDesc& desc = GetFldDesc(category_, field);
      if (desc.Is(FldType::kConnection) || (field != kNameFld && Below(2) == 0)) continue;
      record.SetText(field, texts[desc.name] = AnyText(field == kNameFld ? 4 : desc.maxLength));
    }
    ObjSet targets;
    // Draws up to two targets, fewer if one comes twice. An existing item may draw itself, a new
    // one cannot, as it is not in items_ yet.
    for (int n = items_.empty() ? 0 : Below(3); n > 0; --n) targets.Add(AnyItem());
    record.SetLinks(Fld(category_, "To C"), targets);
    const ObjNum stored = StoreObjFromFldText(record, item, StoreMode::kPartial).item;

    if (item == kNone) {
      // A new item must get the lowest free number: with 0, 1 and 3 taken, 2.
      for (item = 0; items_.contains(item);) ++item;
    }
    ASSERT_EQ(stored, item);
    for (const auto& [field, text] : texts) items_[item][field] = text;
    std::erase_if(links_, [&](const auto& link) { return link.first == item; });
    for (ObjNum target : targets.Items()) links_.emplace(item, target);
  }

  void Delete(int count) {
    ObjSet gone;
    while (count-- > 0) gone.Add(AnyItem());
    ASSERT_TRUE(DeleteObjSet(category_, gone));
    std::erase_if(items_, [&](const auto& item) { return gone.Has(item.first); });
    // A connection goes when either of its ends is deleted.
    std::erase_if(links_,
                  [&](const auto& link) { return gone.Has(link.first) || gone.Has(link.second); });
  }

  // Resizes one of the text fields, or puts another in its place.
  void ChangeField() {
    FldTable fields = GetClassFlds(category_);
    FldChanges changes{};
    const FldNum field = kFirstUserFld + Below(3);
    FldDesc& desc = fields[field];
    const bool replaced = Below(3) == 0;
    // Without the 400 the length is 1 to kMaxShortText, a short text. The flag is taken from the
    // result, so a field can pass between short and long storage.
    desc.maxLength = 1 + Below(2) * 400 + Below(kMaxShortText);
    desc.flags = desc.maxLength > kMaxShortText ? kFldLongText : 0;
    changes[field] = replaced ? kFldDeleted | kFldAdded : kFldChanged;
    ASSERT_TRUE(SaveClassFldTable(category_, fields, changes));
    for (auto& [item, texts] : items_) {
      // A shorter limit cuts the stored texts, and a replaced field starts out empty under the old
      // name.
      texts[desc.name] = Left(texts[desc.name], replaced ? 0 : desc.maxLength);
    }
  }

  void Compare() {
    std::map<ObjNum, ObjSet> to, from;
    for (const auto& [source, target] : links_) {
      to[source].Add(target);
      from[target].Add(source);
    }
    ClassContents expected = items_;
    std::set<std::pair<std::string, ObjNum>> byName;
    for (auto& [item, texts] : expected) {
      // Adds the fields that were not set, which read as empty; insert leaves existing texts
      // alone.
      texts.insert({{"X", ""}, {"Y", ""}, {"Z", ""}});
      texts["To C"] = NumbersText(to[item]);
      texts["From C"] = NumbersText(from[item]);
      // Pairs sort by lower-case name and then by number, the order that GetNthObj must follow.
      byName.emplace(AnsiLower(texts["Name"]), item);
    }
    ASSERT_EQ(ReadContents(category_), expected);
    for (int n = 0; const auto& [name, item] : byName) ASSERT_EQ(GetNthObj(category_, n++), item);
  }

  std::mt19937 random_{7};
  const ClassNum category_ = BuildClass("C", {{"X"}, LongText("Y", 500), {"Z"}});
  const LinkNum end_ = BuildLink(category_, "To", category_, "From");
  ClassContents items_;
  std::set<std::pair<ObjNum, ObjNum>> links_;
};

TEST_F(ModelTest, ARandomRunAgreesWithTheModel) {
  for (int step = 1; step <= 4000 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    const int dice = items_.empty() ? 0 : Below(100);
    // In 100 steps about 50 items are added and at most 12 + 20 are deleted, so the category keeps
    // growing while slots are freed and used again.
    if (dice < 50) {
      Store(kNone);
    } else if (dice < 85) {
      Store(AnyItem());
    } else if (dice < 98) {
      Delete(dice == 97 ? 20 : 1);
    } else if (dice == 98) {
      ChangeField();
    } else {
      Reopen();
    }
    if (step % 200 == 0) Compare();
  }
}

}  // namespace
}  // namespace vantrell
