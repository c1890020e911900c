// One action of an agent. Its texts lie in the agent's string table and are named by StrRef.
#pragma once

#include <array>

#include "engine/records/fld_desc.h"
#include "engine/records/font_spec.h"
#include "engine/records/qual_rec.h"
#include "engine/records/typed_data.h"

namespace vantrell {

inline constexpr int kMaxRules = 100;

// An entry of the agent's string table, or kNone. A text's entry includes its terminating zero.
using StrRef = int;

template <size_t kCount>
constexpr std::array<StrRef, kCount> NoStrRefs() {
  std::array<StrRef, kCount> refs{};
  refs.fill(kNone);
  return refs;
}

enum class ActType : uint16_t {
  kEmpty = 0,
  kStatusBarMessage = 1,
  kIconModification = 2,
  kMessageBox = 3,
  kNewView = 4,
  kOpenView = 5,
  kAddItem = 6,
  kEditItem = 7,
  kPrintItems = 8,
  kApplicationLaunch = 9,
  kSendDde = 10,
  kSetAgentStatus = 11,
  kPrintLetter = 12,
};

// Whose category and items an action works on.
enum class ActSource : int16_t { kNoSource = -1, kTrigger = 0, kCondition1 = 1, kCondition2 = 2 };

// The flag byte with which the data of several actions begin, and the unused byte after it.
void LayoutActFlags(auto& io, auto&... flags) {
  LayoutFlagByte(io, flags...);
  io.Reserved(1);
}

void LayoutActForm(auto& io, FormNum& form) {
  constexpr int kFormsOfCategory = 10;
  io.Word(form);
  io.Check(form >= kNone && form < kFormsOfCategory);
}

struct StatusBarMessageAct {
  static constexpr ActType kType = ActType::kStatusBarMessage;
  static constexpr int kMaxMessage = 80;

  StrRef message = kNone;
  bool audible = false;

  bool operator==(const StatusBarMessageAct&) const = default;
};

void Layout(auto& io, StatusBarMessageAct& act) {
  io.Word(act.message);
  LayoutActFlags(io, act.audible);
}

// Changes the view-bar icon of the action's view.
struct IconModificationAct {
  static constexpr ActType kType = ActType::kIconModification;

  bool audible = false;
  bool alert = false;

  bool operator==(const IconModificationAct&) const = default;
};

void Layout(auto& io, IconModificationAct& act) {
  LayoutActFlags(io, act.audible, act.alert);
}

struct MessageBoxAct {
  static constexpr ActType kType = ActType::kMessageBox;
  static constexpr int kButtons = 4;
  static constexpr int kMaxMessage = 255;

  StrRef message = kNone;
  bool audible = false;
  std::array<StrRef, kButtons> captions = NoStrRefs<kButtons>();
  // Each of these entries is a stored ActRec of any other type.
  std::array<StrRef, kButtons> buttonActions = NoStrRefs<kButtons>();

  bool operator==(const MessageBoxAct&) const = default;
};

void Layout(auto& io, MessageBoxAct& act) {
  io.Word(act.message);
  LayoutActFlags(io, act.audible);
  for (StrRef& caption : act.captions) io.Word(caption);
  for (StrRef& action : act.buttonActions) io.Word(action);
}

struct NewViewAct {
  static constexpr ActType kType = ActType::kNewView;
  enum class Kind : uint16_t { kBook = 1, kReport = 3, kGantt = 4, kCalendar = 5 };

  Kind kind = Kind::kReport;
  bool allFields = false;  // Of a report; otherwise the name only.

  bool operator==(const NewViewAct&) const = default;
};

void Layout(auto& io, NewViewAct& act) {
  using enum NewViewAct::Kind;
  io.Word(act.kind);
  LayoutActFlags(io, act.allFields);
  io.Check(act.kind == kBook || (act.kind >= kReport && act.kind <= kCalendar));
}

struct OpenViewAct {
  static constexpr ActType kType = ActType::kOpenView;

  bool operator==(const OpenViewAct&) const = default;
};

void Layout(auto&, OpenViewAct&) {}

struct AddItemAct {
  static constexpr ActType kType = ActType::kAddItem;

  bool display = false;
  bool connect = false;  // To the source's selected items.
  ClassNum category = kNone;
  FormNum form = kNone;  // To display with; kNone is the default form.
  std::array<StrRef, kFldSlots> values = NoStrRefs<kFldSlots>();

  bool operator==(const AddItemAct&) const = default;
};

void Layout(auto& io, AddItemAct& act) {
  LayoutActFlags(io, act.display, act.connect);
  io.Word(act.category);
  LayoutActForm(io, act.form);
  for (StrRef& value : act.values) io.Word(value);
  io.Check(IsClassNum(act.category));
}

struct EditItemAct {
  static constexpr ActType kType = ActType::kEditItem;

  bool display = false;
  FormNum form = kNone;
  std::array<StrRef, kFldSlots> values = NoStrRefs<kFldSlots>();

  bool operator==(const EditItemAct&) const = default;
};

void Layout(auto& io, EditItemAct& act) {
  LayoutActFlags(io, act.display);
  LayoutActForm(io, act.form);
  for (StrRef& value : act.values) io.Word(value);
}

// Whether these two actions set a field of the type from their value texts: a field that has no
// value of its own, or one that is worked out, is never set.
constexpr bool TakesActionValue(FldType type) {
  switch (type) {
    case FldType::kImage:
    case FldType::kRadioButton:
    case FldType::kCalculation:
    case FldType::kSaveButton:
    case FldType::kCancelButton: return false;
    default: return true;
  }
}

// Prints with the layout of the action's view.
struct PrintItemsAct {
  static constexpr ActType kType = ActType::kPrintItems;

  std::array<uint8_t, 222> options{};  // A stored PrintOpts.

  bool operator==(const PrintItemsAct&) const = default;
};

void Layout(auto& io, PrintItemsAct& act) {
  io.Raw(act.options);
}

struct ApplicationLaunchAct {
  static constexpr ActType kType = ActType::kApplicationLaunch;
  enum class Window : uint16_t { kNormal = 1, kMinimized = 2, kMaximized = 3 };
  static constexpr int kMaxCommandLine = 127;

  StrRef commandLine = kNone;
  Window window = Window::kNormal;

  bool operator==(const ApplicationLaunchAct&) const = default;
};

void Layout(auto& io, ApplicationLaunchAct& act) {
  io.Word(act.commandLine);
  io.Word(act.window);
}

struct SendDdeAct {
  static constexpr ActType kType = ActType::kSendDde;
  static constexpr int kMaxProgram = 128;
  static constexpr int kMaxApplication = 12;
  static constexpr int kMaxTopic = 25;
  static constexpr int kMaxCommands = 255;

  bool runIfNecessary = false;
  StrRef program = kNone;
  StrRef application = kNone;
  StrRef topic = kNone;
  StrRef commands = kNone;  // Separated by "|".

  bool operator==(const SendDdeAct&) const = default;
};

void Layout(auto& io, SendDdeAct& act) {
  LayoutActFlags(io, act.runIfNecessary);
  for (StrRef* text : {&act.program, &act.application, &act.topic, &act.commands}) io.Word(*text);
}

struct SetAgentStatusAct {
  static constexpr ActType kType = ActType::kSetAgentStatus;

  int agent = 0;
  bool active = false;

  bool operator==(const SetAgentStatusAct&) const = default;
};

void Layout(auto& io, SetAgentStatusAct& act) {
  io.UnsignedWord(act.agent);
  io.Word(act.active);
  io.Check(act.agent < kMaxRules);
}

struct PrintLetterAct {
  static constexpr ActType kType = ActType::kPrintLetter;
  static constexpr int kMaxCopies = 100;
  static constexpr int kMaxLogItemName = kMaxObjName;
  static constexpr int kMaxOutputFile = 128;

  bool log = false;
  bool toPrinter = false;  // Otherwise into `outputFile`.
  int letterTemplate = 0;
  StrRef logItemName = kNone;
  StrRef outputFile = kNone;
  int copies = 1;
  FontSpec font;

  bool operator==(const PrintLetterAct&) const = default;
};

void Layout(auto& io, PrintLetterAct& act) {
  LayoutActFlags(io, act.log, act.toPrinter);
  io.Word(act.letterTemplate);
  io.Word(act.logItemName);
  io.Word(act.outputFile);
  io.UnsignedWord(act.copies);
  Layout(io, act.font);
  io.Check(act.copies <= PrintLetterAct::kMaxCopies);
}

// Without a source an action names either a view, or a category with a filter.
struct ActRec {
  static constexpr size_t kStoredSize = 410;

  ActSource source = ActSource::kNoSource;
  ViewNum view = kNone;
  ClassNum category = kNone;
  QualRec filter;
  TypedData<StatusBarMessageAct, IconModificationAct, MessageBoxAct, NewViewAct, OpenViewAct,
            AddItemAct, EditItemAct, PrintItemsAct, ApplicationLaunchAct, SendDdeAct,
            SetAgentStatusAct, PrintLetterAct>
      data;

  ActType Type() const { return TypeOfData<ActType>(data); }
  bool InUse() const { return Type() != ActType::kEmpty; }
  bool operator==(const ActRec&) const = default;
};

void Layout(auto& io, ActRec& act) {
  LayoutDataType<ActType>(io, act.data);
  if (!act.InUse()) return io.Reserved(ActRec::kStoredSize - 2);
  io.Word(act.source);
  io.Word(act.view);
  io.Word(act.category);
  Layout(io, act.filter);
  LayoutData(io, act.data, 222);
  io.Check(act.source >= ActSource::kNoSource && act.source <= ActSource::kCondition2);
  io.Check(act.view == kNone || IsViewNum(act.view));
  io.Check(act.category == kNone || IsClassNum(act.category));
}

}  // namespace vantrell
