// The commands that change the database. Each broadcasts its change as a window would.
#include "engine/broadcast.h"
#include "engine/items/link_sets.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/merged_map.h"
#include "engine/values/cell_value.h"
#include "exchange/dde/topics/handlers.h"
#include "exchange/dde/topics/hooks.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr size_t kMaxCheckBoxText = 25;

// Adds an item when `item` is kNone.
DdeCode Store(const ObjBfr& record, ObjNum item) {
  const StoreResult stored = StoreObjFromFldText(record, item, StoreMode::kPartial);
  if (stored.status == StoreStatus::kCategoryFull) return kDdeCategoryFull;
  if (stored.status == StoreStatus::kBadCellText) return kDdeBadValue;
  if (!stored) return kDdeFailed;
  const Change change = item == kNone ? Change::kAdded : Change::kChanged;
  // An added item has its number only in `stored`, since `item` is still kNone.
  BroadcastPimMsg(PIM_ITEMCHANGED{change, record.category, stored.item});
  return kDdeOk;
}

// An item does not clash with itself: `own` is left out, so an edit may store the name it already
// has. A new item passes kNone.
bool IsNameTaken(ClassNum category, std::string_view name, ObjNum own) {
  if (GetClassEntry(category).Has(kClassAllowsDuplicates)) return false;
  const ObjNum holder = FindObjByName(category, name);
  return holder != kNone && holder != own;
}

// The lines of a long text end in CR LF, however the client ends them.
std::string ValueText(const DdeArgs& args, const FldDesc& desc) {
  if (desc.Is(FldType::kName)) return args.ItemName(4);
  return desc.IsLongText() ? os::ToCrLf(args.Text(4)) : args.Text(4);
}

// Sound text gives kDdeOk, which is 0, so callers return on any other code. Types that cannot be
// set as text are refused here, before SetValue() sees them. A cell text without its separator is
// a bad value rather than a long one.
DdeCode CheckLength(const FldDesc& desc, std::string_view value) {
  const auto within = [&](size_t limit) {
    return value.size() <= limit ? kDdeOk : kDdeTextTooLong;
  };
  switch (desc.type) {
    case FldType::kImage:
    case FldType::kConnection:
    case FldType::kCalculation:
    case FldType::kSaveButton:
    case FldType::kCancelButton: return kDdeWrongFieldType;
    case FldType::kRadioGroup: return within(kMaxSchemaName);
    case FldType::kCheckBox: return within(kMaxCheckBoxText);
    case FldType::kDataFile: return within(kMaxDataFilePath);
    case FldType::kExcelCell: {
      const CellTextCheck check = CheckCellText(value);
      if (check == CellTextCheck::kNoSeparator) return kDdeBadValue;
      return check == CellTextCheck::kValid ? kDdeOk : kDdeTextTooLong;
    }
    default: return within(desc.maxLength);
  }
}

// A blank number, time or sequence is refused here instead of being left to Parse(). A radio
// group's value must match one of its own buttons.
bool SetValue(ObjBfr& record, FldNum field, const std::string& value) {
  const FldTable& fields = GetClassFlds(record.category);
  const FldType type = fields[field].type;
  const bool needsValue =
      type == FldType::kNumber || type == FldType::kTime || type == FldType::kSequence;
  if (needsValue && TrimSpace(value).empty()) return false;
  if (type == FldType::kRadioGroup && FindRadioBtn(fields, field, value) == kNone) return false;
  return record.Parse(field, value);
}

DdeCode AddItem(DdeArgs& args) {
  ObjBfr record{args.Category(1)};
  // The category has been looked up by now, so its fault wins over a name that is too long.
  args.Check(args.WrittenName(2).size() <= kMaxObjName, kDdeTextTooLong);
  if (args.fault()) return args.fault();
  const std::string name = args.ItemName(2);
  if (IsNameTaken(record.category, name, kNone)) return kDdeDuplicateName;
  record.SetText(kNameFld, name);
  return Store(record, kNone);
}

// Positions 1 to 3 are looked up in order, so a bad category answers 1 even when the field is bad
// too. The record is given just the one field, and nothing is stored until length, value and name
// have passed.
DdeCode EditItem(DdeArgs& args) {
  ObjBfr record{args.Category(1)};
  const ObjNum item = args.Item(2, record.category);
  const FldNum field = args.Field(3, record.category);
  if (args.fault()) return args.fault();
  const FldDesc& desc = GetFldDesc(record.category, field);
  const std::string value = ValueText(args, desc);
  if (const DdeCode code = CheckLength(desc, value)) return code;
  if (!SetValue(record, field, value)) return kDdeBadValue;
  if (field == kNameFld && IsNameTaken(record.category, value, item)) return kDdeDuplicateName;
  return Store(record, item);
}

DdeCode AppendText(DdeArgs& args) {
  ObjBfr record{args.Category(1)};
  const ObjNum item = args.Item(2, record.category);
  const FldNum field = args.Field(3, record.category);
  const FldDesc& desc = GetFldDesc(record.category, field);
  args.Check(desc.Is(FldType::kText), kDdeWrongFieldType);
  if (args.fault()) return args.fault();
  const std::optional<std::string> present = GetObjFldPlainText(record.category, item, field);
  if (!present) return kDdeFailed;
  // The limit applies to old and new text together: with a limit of 100, adding 20 characters to
  // 90 makes 110 and stores nothing. No separator is put between them.
  const std::string joined = *present + ValueText(args, desc);
  if (const DdeCode code = CheckLength(desc, joined)) return code;
  record.SetText(field, joined);
  // Every failure to store becomes kDdeFailed here, while EditItem() passes on the particular
  // code.
  return Store(record, item) == kDdeOk ? kDdeOk : kDdeFailed;
}

DdeCode DeleteItem(DdeArgs& args) {
  const ClassNum category = args.Category(1);
  const ObjNum item = args.Item(2, category);
  if (args.fault()) return args.fault();
  // An item of a merged category is resolved to its member category and its number there; both the
  // deletion and the broadcast use that pair.
  const std::optional<ObjRef> stored = MergedObjToMember(category, item);
  if (!stored || !DeleteObj(stored->category, stored->item)) return kDdeFailed;
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kDeleted, stored->category, stored->item});
  return kDdeOk;
}

DdeCode SetConnection(DdeArgs& args, bool connected) {
  const ClassNum category = args.Category(1);
  const ObjNum item = args.Item(2, category);
  // The target is looked up before the connection, so when both are wrong the answer is 5, not 3.
  const ObjNum target = args.Item(5, args.Category(4));
  const LinkNum end = args.Connection(3, category);
  if (args.fault()) return args.fault();
  std::optional<ObjSet> targets = ReadQualBlock(end, item);
  if (!targets) return kDdeFailed;
  if (targets->Has(target) == connected) return connected ? kDdeAlreadyConnected : kDdeNotConnected;
  // The whole set is written back, so it must be the set just read with one member changed, or
  // other connections would be lost.
  targets->Set(target, connected);
  if (!SetObjLinks(end, item, *targets)) return kDdeFailed;
  BroadcastPimMsg(PIM_LINKASSIGNED{end, item});
  return kDdeOk;
}

DdeCode AssignConnection(DdeArgs& args) {
  return SetConnection(args, true);
}

DdeCode UnassignConnection(DdeArgs& args) {
  return SetConnection(args, false);
}

DdeCode FireTrigger(DdeArgs& args) {
  // Suspension is reported ahead of a missing message. For that order the table has to ask for 0
  // arguments and leave the count to this handler.
  args.Check(!ddeHooks.agentsSuspended(), kDdeAgentsSuspended);
  args.Require(1);
  if (args.fault()) return args.fault();
  // kDdeNoAgentFired is 1, the same number as a fault in argument 1.
  return ddeHooks.fireDdeRules(args.Text(1)) ? kDdeOk : kDdeNoAgentFired;
}

// Dispatch() compares the count with the arguments given before the handler runs, so a handler may
// take those positions as present. The connection commands need 5 because a connection takes
// positions 3 and 4.
constexpr DdeCommand kCommands[] = {
    {"AddItem", 2, AddItem},
    {"EditItem", 4, EditItem},
    {"DeleteItem", 2, DeleteItem},
    {"AssignConnection", 5, AssignConnection},
    {"UnassignConnection", 5, UnassignConnection},
    {"AppendText", 4, AppendText},
    {"FireTrigger", 0, FireTrigger},
};

}  // namespace

std::span<const DdeCommand> DdeCommands() {
  return kCommands;
}

}  // namespace vantrell
