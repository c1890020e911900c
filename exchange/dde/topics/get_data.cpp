// The items of the topic GetData.
#include "engine/files/data_file.h"
#include "engine/items/link_sets.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/settings/database_list.h"
#include "engine/settings/prefs.h"
#include "engine/values/formula.h"
#include "engine/values/merge_codes.h"
#include "engine/values/phone_mask.h"
#include "exchange/dde/topics/handlers.h"
#include "exchange/dde/topics/hooks.h"
#include "platform/os/code_page.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

using Names = std::vector<std::string>;

constexpr size_t kMaxText = 255;  // Of a default value, and of a name to reverse.
constexpr size_t kFlagCharacters = 10;

// Each list is one function, from which both its "...Count" and its "...Names" item are made.
template <Names (*List)(DdeArgs&)>
DdeResult CountOf(DdeArgs& args) {
  // The list runs first because it is what records a fault. Without the check, a failure in
  // Items() would be answered as 0.
  const Names names = List(args);
  if (args.fault()) return args.fault();
  return std::to_string(names.size());
}

// The delimiter follows the arguments that the list needs: for Fields(), whose category is
// argument 1, it is 2; for ConnectedItems(), which uses four, it is 5.
template <Names (*List)(DdeArgs&), size_t delimiterPosition>
DdeResult NamesOf(DdeArgs& args) {
  const Names names = List(args);
  if (args.fault()) return args.fault();
  return args.Join(delimiterPosition, names);
}

Names NameEach(const std::vector<int>& numbers, auto nameOf) {
  Names names;
  for (const int number : numbers) names.push_back(nameOf(number));
  return names;
}

Names Categories(DdeArgs&) {
  return NameEach(ListClasses(), [](ClassNum category) { return GetClassEntry(category).name; });
}

Names Fields(DdeArgs& args) {
  const FldTable& fields = GetClassFlds(args.Category(1));
  Names names;
  for (const FldNum field : ListFlds(fields)) {
    const FldDesc& desc = fields[field];
    // Radio buttons have entries of their own in the field table, but a client sees them as the
    // values of their group.
    if (HasDdeText(desc) && !desc.Is(FldType::kRadioButton)) names.push_back(desc.name);
  }
  return names;
}

Names Items(DdeArgs& args) {
  const ClassNum category = args.Category(1);
  if (args.fault()) return {};
  const std::shared_ptr<const ObjOrder> order = LoadObjOrder(category);
  // Noted as a fault so that an order that cannot be loaded is not answered as an empty category.
  args.Check(order != nullptr, kDdeFailed);
  if (!order) return {};
  return NameEach(order->items, [&](ObjNum item) { return GetObjName(category, item); });
}

Names ConnectedItems(DdeArgs& args) {
  const ClassNum category = args.Category(1);
  const ObjNum item = args.Item(2, category);
  const LinkNum end = args.Connection(3, category);
  if (args.fault()) return {};
  const std::optional<ObjSet> targets = ReadQualBlock(end, item);
  // After an unreadable block the code goes on with an empty set; the noted fault makes CountOf()
  // and NamesOf() drop that list.
  args.Check(targets.has_value(), kDdeUnreadable);
  return NameEach(targets.value_or(ObjSet()).Items(),
                  [&](ObjNum target) { return GetObjName(GetLinkDef(end).target, target); });
}

// Without a separator each entry is the ready-made text of FormatLinkListText(). With one, it is
// the target category's name, the separator and the connection's name. The separator is argument 3
// because 2 is the delimiter between entries.
Names Connections(DdeArgs& args) {
  const std::string separator = args.Separator(3);
  return NameEach(ListClassLinks(args.Category(1)), [&](LinkNum end) {
    if (separator.empty()) return FormatLinkListText(end);
    return GetClassEntry(GetLinkDef(end).target).name + separator + GetLinkName(end);
  });
}

// The category may be left out or empty. A client that wants just a delimiter writes
// [GetViewNames(,;)], where argument 1 is empty and 2 is the semicolon.
Names Views(DdeArgs& args) {
  return NameEach(ListViews(args.Written(1).empty() ? kNone : args.Category(1)), GetViewName);
}

Names Triggers(DdeArgs&) {
  return ddeHooks.listDdeRuleNames();
}

// Pads on the left to ten characters, so the last flag is the rightmost: true, false, true gives
// "0000000101". More than ten flags would wrap the unsigned subtraction.
std::string FlagText(std::initializer_list<bool> flags) {
  std::string text(kFlagCharacters - flags.size(), '0');
  for (const bool flag : flags) text += flag ? '1' : '0';
  return text;
}

DdeResult GetCategoryDefinition(DdeArgs& args) {
  const ClassNum category = args.Category(1);
  if (args.fault()) return args.fault();
  const ClassEntry& entry = GetClassEntry(category);
  const std::string flags = FlagText(
      {IsMergedClass(category), entry.Has(kClassAllowsDuplicates), entry.clarifyField != kNone});
  return args.Join(2, {std::to_string(entry.capacity), flags, entry.separator,
                       GetFldDispName(category, entry.clarifyField)});
}

// Clients know the types after the connection by a number that is one less than ours.
int DdeTypeCode(FldType type) {
  // The comparison counts as 1 or 0: a type two above kConnection is sent as one above it, and
  // those up to kConnection keep their number.
  return static_cast<int>(type) - (type > FldType::kConnection);
}

// `attribute` is used by the types that keep their default or formula in it. A radio group's
// default is instead the name of its default button, and a check box's comes from a flag as "1" or
// "0".
std::string DefaultText(const FldTable& fields, FldNum field, const std::string& attribute) {
  switch (fields[field].type) {
    case FldType::kTelephone:
      return attribute.empty() ? "" : FitPhoneToMask(StripPhoneNumber(attribute), PhoneFit::kEdit);
    case FldType::kRadioGroup: {
      const FldNum button = FindDefaultRadio(fields, field);
      return button == kNone ? "" : fields[button].name;
    }
    case FldType::kCheckBox: return fields[field].Has(kFldDefaultOn) ? "1" : "0";
    case FldType::kCalculation: return DecodeCalcExpr(fields, attribute);
    default: return os::CutShownText(attribute, kMaxText);
  }
}

DdeResult GetFieldDefinition(DdeArgs& args) {
  const ClassNum category = args.Category(1);
  const FldNum field = args.Field(2, category);
  if (args.fault()) return args.fault();
  const std::optional<std::string> attribute = ReadClassRes(category, field);
  // A failed read is told apart from an empty attribute, which is a valid answer.
  if (!attribute) return kDdeUnreadable;
  const FldDesc& desc = GetFldDesc(category, field);
  // The answer is type, flags, greatest length and default, in that order; a mandatory field that
  // does not recur has the flags "0000000010".
  return args.Join(
      3, {std::to_string(DdeTypeCode(desc.type)),
          FlagText({desc.Has(kFldMandatory), desc.Has(kFldRecurring)}),
          std::to_string(desc.maxLength), DefaultText(GetClassFlds(category), field, *attribute)});
}

DdeResult GetField(DdeArgs& args) {
  const ClassNum category = args.Category(1);
  const ObjNum item = args.Item(2, category);
  const FldNum field = args.Field(3, category);
  args.Check(HasDdeText(GetFldDesc(category, field)), kDdeWrongFieldType);
  if (args.fault()) return args.fault();
  return FieldResult({category, item}, field);
}

DdeResult GetDatabase(DdeArgs& args) {
  // When the active database has no entry, the answer still gives DataDir as its directory.
  const DbEntry entry = GetDbEntry(GetActiveDbIndex()).value_or(DbEntry{.dir = DataDir});
  return args.Join(1, {entry.name, os::PathText(entry.dir)});
}

DdeResult DescribeSource(const DdeArgs& args, const std::optional<DdeSource>& source) {
  if (!source) return kDdeNoSource;
  // These names bind by position, so they must follow the order of the members of DdeSource.
  // Swapping two members of the same type there would still compile and give wrong answers.
  const auto& [viewName, kindName, category, item, field] = *source;
  if (!ClassExists(category)) return kDdeFailed;
  const std::string itemName = item == kNone ? "" : GetObjName(category, item);
  // Having no item is allowed and leaves an empty entry; an item whose name comes back empty fails
  // the request.
  if (item != kNone && itemName.empty()) return kDdeFailed;
  return args.Join(1, {viewName, kindName, GetClassEntry(category).name, itemName,
                       GetFldDispName(category, field)});
}

DdeResult GetActiveViewInfo(DdeArgs& args) {
  return DescribeSource(args, ddeHooks.activeSource());
}

DdeResult GetLetterViewInfo(DdeArgs& args) {
  return DescribeSource(args, ddeHooks.letterSource());
}

// The number is the fewest arguments a request may have. Delimiters are not counted, since Join()
// falls back to CR LF without one.
constexpr DdeGetItem kItems[] = {
    {"GetCategoryCount", 0, CountOf<Categories>},
    {"GetCategoryNames", 0, NamesOf<Categories, 1>},
    {"GetCategoryDefinition", 1, GetCategoryDefinition},
    {"GetField", 3, GetField},
    {"GetFieldCount", 1, CountOf<Fields>},
    {"GetFieldNames", 1, NamesOf<Fields, 2>},
    {"GetFieldDefinition", 2, GetFieldDefinition},
    {"GetItemCount", 1, CountOf<Items>},
    {"GetItemNames", 1, NamesOf<Items, 2>},
    {"GetConnectedItemCount", 4, CountOf<ConnectedItems>},
    {"GetConnectedItemNames", 4, NamesOf<ConnectedItems, 5>},
    {"GetConnectionCount", 1, CountOf<Connections>},
    {"GetConnectionNames", 1, NamesOf<Connections, 2>},
    {"GetDatabase", 0, GetDatabase},
    {"GetViewCount", 0, CountOf<Views>},
    {"GetViewNames", 0, NamesOf<Views, 2>},
    {"GetActiveViewInfo", 0, GetActiveViewInfo},
    {"GetLetterViewInfo", 0, GetLetterViewInfo},
    {"GetTriggerCount", 0, CountOf<Triggers>},
    {"GetTriggerNames", 0, NamesOf<Triggers, 1>},
    {"GetReverseName", 1, GetReverseName},
    {"ViewReverseName", 1, GetReverseName},
};

}  // namespace

std::span<const DdeGetItem> DdeGetItems() {
  return kItems;
}

bool HasDdeText(const FldDesc& desc) {
  return desc.type != FldType::kImage && desc.type != FldType::kConnection;
}

DdeResult FieldResult(ObjRef ref, FldNum field) {
  const std::optional<std::string> text = GetObjFldPlainText(ref.category, ref.item, field);
  return text ? DdeResult(*text) : kDdeFailed;
}

DdeResult GetReverseName(DdeArgs& args) {
  const std::string name = args.Text(1, kMaxText);
  return Prefs.turnNames ? TurnName(name) : name;
}

}  // namespace vantrell
