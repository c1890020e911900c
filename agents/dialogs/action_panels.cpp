// The panels of actions. Each works on copies of the action's texts and refers to them in the
// agent only when its OK succeeds.
#include "agents/dialogs/action_texts.h"
#include "agents/dialogs/panel_controls.h"
#include "agents/dialogs/rule_text.h"
#include "agents/store/rule_store.h"
#include "engine/files/rule_file.h"
#include "engine/records/record_io.h"
#include "platform/os/code_page.h"
#include "platform/ui/font.h"
#include "print/letters/template_list.h"
#include "print/options/options_dialogs.h"
#include "resources/dialogs/agent_dialogs.h"
#include "resources/messages/agent_dialogs.h"
#include "resources/messages/common.h"
#include "resources/messages/item_window.h"
#include "resources/messages/letters.h"
#include "resources/strings/agent_dialogs.h"
#include "schema/field_codes.h"
#include "schema/form_lists.h"
#include "shell/choosers.h"
#include "shell/fonts.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"
#include "views/dialogs/view_list.h"
#include "views/filter/filter_dialogs.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using namespace res::agent_entry;

// Fills, updates and stores the dialog panel of each type of action. An Init function loads the
// controls from the stored action, or with defaults when StoredData returns null because the
// action is of another type. Where one choice affects others, it also sets handlers that call a
// Follow or Fill function. A Store function checks the input, reuses or drops the old texts, puts
// the new ones in the panel's copy of the strings, and ends in StoreAction, which moves the action
// and strings into the entry. ActPanels gives out the table that ties each type to its layout and
// its two functions.
template <typename Data>
const Data* StoredData(const PanelState& state) {
  return std::get_if<Data>(&state.target.Act().data);
}

// The data of the action as it was, when it was of this type; otherwise its texts go, and the
// new action starts from the type's defaults.
template <typename Data>
Data ReuseOrDrop(PanelState& state) {
  // The copy keeps its text references, so the caller can replace those texts in the panel's
  // strings.
  if (const Data* data = StoredData<Data>(state)) return *data;
  DropActionTexts(state.target.Act(), state.strings);
  return Data{};
}

// Makes the action the entry's, with the panel's texts.
template <typename Data>
bool StoreAction(PanelState& state, ActRec action, Data data) {
  // The action is replaced whole, so a view, category or filter that the caller didn't set returns
  // to its default. This must be the last step of a Store function, because the panel's strings
  // are moved away here.
  action.data = std::move(data);
  state.target.Act() = std::move(action);
  state.target.Strings() = std::move(state.strings);
  return true;
}

ActRec FromSource(const PanelState& state) {
  return ActRec{.source = CheckedSource(state)};
}

// `ref` belongs to the caller's copy of the action data, so what SetRuleStr writes to it reaches
// the entry through StoreAction and not before. When this fails the caller must return false
// without storing.
bool PutText(PanelState& state, StrRef& ref, std::string_view text) {
  if (SetRuleStr(ref, state.strings, text)) return true;
  ShowPimMsg(kMsgNoMemoryForAgents);
  return false;
}

void InsertCodeOfSource(const PanelState& state, ControlId edit) {
  // The category is looked up at the click, so the codes offered fit the source chosen at that
  // moment. Without a category the button does nothing.
  const ClassNum category = ActionSourceClass(state);
  if (category != kNone) InsertFieldCode(state.dlg.Edit(edit), category);
}

void OfferFieldCodes(PanelState& state, ControlId insert, ControlId edit) {
  // `edit` is captured by value since the parameter is gone when the click comes; `state` is
  // captured by reference and must outlive the handler.
  state.dlg.On(insert, [&state, edit] { InsertCodeOfSource(state, edit); });
}

// Status Bar Message.

void InitStatusBar(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const auto* status = StoredData<StatusBarMessageAct>(state);
  ShowActionSource(state);
  dlg.Edit(kText).Set(status ? GetRuleStr(status->message, state.strings) : "",
                      StatusBarMessageAct::kMaxMessage);
  dlg.Check(kAudible, status && status->audible);
  OfferFieldCodes(state, kInsertField, kText);
}

bool StoreStatusBar(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const std::string text = dlg.Edit(kText).TrimmedText();
  // The test comes before ReuseOrDrop, so a refused OK leaves the old action's texts in place.
  if (text.empty()) return Refuse(dlg, kText, kMsgMustProvide, kStrWhatStatusText.text);
  auto status = ReuseOrDrop<StatusBarMessageAct>(state);
  if (!PutText(state, status.message, text)) return false;
  status.audible = dlg.Checked(kAudible);
  return StoreAction(state, FromSource(state), status);
}

// Icon Modification.

void InitIcon(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const auto* icon = StoredData<IconModificationAct>(state);
  const ui::Combo views = dlg.Combo(kViews);
  FillViewList(views, kNone, true);
  // This entry carries kNone, which StoreIcon refuses. A new action, or one whose view is no
  // longer listed, starts here and needs a view chosen before OK succeeds.
  views.Insert(0, kStrFieldNone, kNone);
  if (!icon || views.SelectData(state.target.Act().view) < 0) views.Select(0);
  // The condition is (no stored data, or alert), so a new action starts with kAlert checked.
  dlg.Check(!icon || icon->alert ? kAlert : kNormal);
  dlg.Check(kAudible, icon && icon->audible);
}

bool StoreIcon(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const ViewNum view = dlg.Combo(kViews).SelectedData();
  if (view == kNone) return Refuse(dlg, kViews, kMsgSelectView);
  auto icon = ReuseOrDrop<IconModificationAct>(state);
  icon.audible = dlg.Checked(kAudible);
  icon.alert = dlg.Checked(kAlert);
  return StoreAction(state, ActRec{.view = view}, icon);
}

// Message Box.

void InitMessageBox(PanelState& state) {
  const Dialog& dlg = state.dlg;
  ShowActionSource(state);
  // The panel shows state.box and not the stored data, because EditButtonActions works on that box
  // as well. It must be filled before this function runs.
  dlg.Edit(kText).Set(GetRuleStr(state.box.message, state.strings), MessageBoxAct::kMaxMessage);
  dlg.Check(kAudible, state.box.audible);
  OfferFieldCodes(state, kInsertField, kText);
  dlg.On(kActionButtons,
         [&state] { EditButtonActions(state.target.draft, state.box, state.strings); });
}

bool StoreMessageBox(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const std::string text = dlg.Edit(kText).TrimmedText();
  if (text.empty()) return Refuse(dlg, kText, kMsgMustProvide, kStrWhatMessage.text);
  // ReuseOrDrop isn't used here: the data to store is state.box with its button actions, so the
  // old texts only have to go when the action was of another type.
  if (!StoredData<MessageBoxAct>(state)) DropActionTexts(state.target.Act(), state.strings);
  MessageBoxAct box = state.box;
  if (!PutText(state, box.message, text)) return false;
  box.audible = dlg.Checked(kAudible);
  return StoreAction(state, FromSource(state), box);
}

// New View.

constexpr std::array kViewKinds{NewViewAct::Kind::kBook, NewViewAct::Kind::kReport,
                                NewViewAct::Kind::kGantt, NewViewAct::Kind::kCalendar};

// Reads the kind from the data of the kViewAs list, so that list must be filled and have a
// selection before the first call.
void FollowNewView(const PanelState& state) {
  const Dialog& dlg = state.dlg;
  const bool byCategory = dlg.Checked(kCategoryChoice);
  dlg.Enable({kCategories, kFiltered, kSelectFilter}, byCategory);
  const auto kind = static_cast<NewViewAct::Kind>(dlg.Combo(kViewAs).SelectedData());
  dlg.Control(kReportStyle).Show(kind == NewViewAct::Kind::kReport);
  // The label says that the view is filtered as soon as one condition is in use.
  dlg.Label(kFiltered).SetText(
      std::ranges::any_of(state.filter.conds, &QualCond::InUse) ? kStrFilteredYes : kStrFilteredNo);
}

void InitNewView(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const ActRec& stored = state.target.Act();
  const auto* view = StoredData<NewViewAct>(state);
  ShowActionSource(state, [&state] { FollowNewView(state); });
  FillClassList(dlg.Combo(kCategories), ClassKinds::kAll);
  // When the stored category isn't in the list, the first one takes its place and the filter
  // starts afresh, since its conditions were made for another category.
  if (dlg.Combo(kCategories).SelectData(stored.category) < 0) {
    dlg.Combo(kCategories).Select(0);
    state.filter = QualRec{.category = dlg.Combo(kCategories).SelectedData()};
  }
  // The first test covers a stored New View without a source, the second a panel on which
  // ShowActionSource left no source checked. That is why both come after ShowActionSource.
  if ((view && stored.source == ActSource::kNoSource) ||
      CheckedSource(state) == ActSource::kNoSource) {
    dlg.Check(kCategoryChoice);
  }
  // kStrViewKinds must keep the order of kViewKinds. The data of an entry is the kind itself and
  // not its position, so the stored value doesn't depend on the order shown.
  for (int n = 0; n < std::ssize(kViewKinds); ++n) {
    dlg.Combo(kViewAs).Add(kStrViewKinds[n], static_cast<int>(kViewKinds[n]));
  }
  dlg.Combo(kViewAs).SelectData(static_cast<int>(view ? view->kind : NewViewAct::Kind::kBook));
  dlg.Check(!view || view->allFields ? kAllFields : kNameOnly);
  FollowNewView(state);
  dlg.On({kCategoryChoice, kViewAs}, [&state] { FollowNewView(state); });
  dlg.On(kCategories, [&state] {
    // Conditions don't carry over to another category, so choosing one discards the filter.
    state.filter = QualRec{.category = state.dlg.Combo(kCategories).SelectedData()};
    FollowNewView(state);
  });
  dlg.On(kSelectFilter, [&state] {
    // The category is set before the editor opens, so that EditQualifier works on the one now
    // selected.
    state.filter.category = state.dlg.Combo(kCategories).SelectedData();
    if (state.filter.category != kNone) EditQualifier(state.filter);
    FollowNewView(state);
  });
}

bool StoreNewView(PanelState& state) {
  const Dialog& dlg = state.dlg;
  ActRec action;
  // A category and a source are alternatives: one is set from the controls, and the other keeps
  // its ActRec default.
  if (dlg.Checked(kCategoryChoice)) {
    if (dlg.Combo(kCategories).Selected() < 0) {
      return Refuse(dlg, kCategories, kMsgNeedCategoryOrView);
    }
    action.category = dlg.Combo(kCategories).SelectedData();
  } else {
    action.source = CheckedSource(state);
    if (ActionSourceClass(state) == kNone) return Refuse(dlg, kFromTrigger, kMsgNeedOneCategory);
  }
  action.filter = state.filter;
  auto view = ReuseOrDrop<NewViewAct>(state);
  view.kind = static_cast<NewViewAct::Kind>(dlg.Combo(kViewAs).SelectedData());
  // The style buttons count for reports only. For a calendar with kAllFields still checked, false
  // is stored.
  view.allFields = view.kind == NewViewAct::Kind::kReport && dlg.Checked(kAllFields);
  return StoreAction(state, std::move(action), view);
}

// Open View.

void InitOpenView(PanelState& state) {
  const ui::Combo views = state.dlg.Combo(kViews);
  FillViewList(views);
  if (views.SelectData(state.target.Act().view) < 0) views.Select(0);
}

bool StoreOpenView(PanelState& state) {
  const ui::Combo views = state.dlg.Combo(kViews);
  if (views.Selected() < 0) return Refuse(state.dlg, kViews, kMsgNeedCategoryOrView);
  // Called just to drop the texts of an action of another type; its result isn't needed, as the
  // view is kept in the ActRec.
  ReuseOrDrop<OpenViewAct>(state);
  return StoreAction(state, ActRec{.view = views.SelectedData()}, OpenViewAct{});
}

// Add Item and Edit Item.

void FillForms(const Dialog& dlg, ClassNum category, FormNum selected) {
  const ui::Combo forms = dlg.Combo(kForm);
  forms.Clear();
  if (category != kNone) FillFormList(forms, category);
  // The default entry goes in after the list is filled, so that it comes first. It is there even
  // without a category, which gives Select(0) below an entry to fall back on when `selected` isn't
  // found.
  forms.Insert(0, kStrDefaultForm, kNone);
  if (forms.SelectData(selected) < 0) forms.Select(0);
}

// Display and its form are offered only for the items of the trigger.
void FollowItemSource(const PanelState& state, bool needsCategory) {
  const Dialog& dlg = state.dlg;
  const bool fromTrigger = CheckedSource(state) == ActSource::kTrigger;
  // Add Item passes false because it has a category list of its own. Edit Item passes true because
  // it changes the source's items and so needs their category.
  const bool hasCategory = !needsCategory || ActionSourceClass(state) != kNone;
  dlg.Enable({kDisplay}, fromTrigger && hasCategory);
  // These states matter beyond looks: the Store functions ignore a checked kDisplay while it is
  // disabled.
  dlg.Enable({kForm}, fromTrigger && hasCategory && dlg.Checked(kDisplay));
  dlg.Enable({kFieldValues}, hasCategory);
}

void ClearValues(PanelState& state) {
  // The values were entered for the fields of one category, so they are removed from the panel's
  // strings when another is chosen.
  for (StrRef& value : state.values) DelRuleStr(value, state.strings);
}

void InitAddItem(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const auto* add = StoredData<AddItemAct>(state);
  ShowActionSource(state, [&state] { FollowItemSource(state, false); });
  FillClassList(dlg.Combo(kCategories), ClassKinds::kPlain);
  if (!add || dlg.Combo(kCategories).SelectData(add->category) < 0)
    dlg.Combo(kCategories).Select(0);
  // Comes after the category is selected, because the forms listed are those of that category.
  FillForms(dlg, dlg.Combo(kCategories).SelectedData(), add ? add->form : kNone);
  dlg.Check(kDisplay, add && add->display);
  dlg.Check(kConnect, add && add->connect);
  FollowItemSource(state, false);
  dlg.On(kDisplay, [&state] { FollowItemSource(state, false); });
  dlg.On(kCategories, [&state] {
    FillForms(state.dlg, state.dlg.Combo(kCategories).SelectedData(), kNone);
    ClearValues(state);
  });
  dlg.On(kFieldValues, [&state] {
    const ClassNum target = state.dlg.Combo(kCategories).SelectedData();
    // Only the target category is required here. The second argument, the source's category, may
    // be kNone.
    if (target != kNone) {
      EditFieldValues(target, ActionSourceClass(state), state.values, state.strings);
    }
  });
}

bool StoreAddItem(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const ClassNum target = dlg.Combo(kCategories).SelectedData();
  if (target == kNone) return Refuse(dlg, kCategories, kMsgNeedCategoryOrView);
  if (!StoredData<AddItemAct>(state)) DropActionTexts(state.target.Act(), state.strings);
  // A box that was checked and then disabled by a change of source counts as unchecked. The form
  // is then stored as kNone, whatever the list still shows.
  const bool display = dlg.Control(kDisplay).IsEnabled() && dlg.Checked(kDisplay);
  // Every field is built anew from the controls and state.values, so there is no stored data to
  // reuse.
  const AddItemAct add{.display = display,
                       .connect = dlg.Checked(kConnect),
                       .category = target,
                       .form = display ? dlg.Combo(kForm).SelectedData() : kNone,
                       .values = state.values};
  return StoreAction(state, FromSource(state), add);
}

void InitEditItem(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const auto* edit = StoredData<EditItemAct>(state);
  const auto refill = [&state] {
    // A change of source resets the form to the default, since the former form may belong to
    // another category. The first fill below passes the stored form instead.
    FillForms(state.dlg, ActionSourceClass(state), kNone);
    FollowItemSource(state, true);
  };
  ShowActionSource(state, refill);
  FillForms(dlg, ActionSourceClass(state), edit ? edit->form : kNone);
  dlg.Check(kDisplay, edit && edit->display);
  FollowItemSource(state, true);
  dlg.On(kDisplay, [&state] { FollowItemSource(state, true); });
  dlg.On(kFieldValues, [&state] {
    const ClassNum category = ActionSourceClass(state);
    // The category is given twice because the item that is changed is also the one the values can
    // be taken from.
    if (category != kNone) EditFieldValues(category, category, state.values, state.strings);
  });
}

bool StoreEditItem(PanelState& state) {
  const Dialog& dlg = state.dlg;
  // Refused before texts are dropped: without a category there would be no fields to edit.
  if (ActionSourceClass(state) == kNone) return Refuse(dlg, kFromTrigger, kMsgNeedOneCategory);
  if (!StoredData<EditItemAct>(state)) DropActionTexts(state.target.Act(), state.strings);
  const bool display = dlg.Control(kDisplay).IsEnabled() && dlg.Checked(kDisplay);
  const EditItemAct edit{.display = display,
                         .form = display ? dlg.Combo(kForm).SelectedData() : kNone,
                         .values = state.values};
  return StoreAction(state, FromSource(state), edit);
}

// Print Items.

void FillPrintViews(PanelState& state, ViewNum selected) {
  const Dialog& dlg = state.dlg;
  const bool byView = dlg.Checked(kViewChoice);
  const ClassNum category = ActionSourceClass(state);
  const ui::Combo views = dlg.Combo(kViews);
  views.Clear();
  // With kViewChoice checked the list isn't narrowed to a category; otherwise it holds the views
  // of the source's category. Without either it stays empty, and the options button is disabled
  // below.
  if (byView || category != kNone) FillViewList(views, byView ? kNone : category);
  if (views.SelectData(selected) < 0) views.Select(0);
  dlg.Enable({kPrintOptions}, views.Selected() >= 0);
}

void ForgetOptions(PanelState& state) {
  // Print options fit the view they were made for. With kNone here, StorePrintItems refuses until
  // they are chosen again.
  state.optionsType = kNone;
  // The selected view is read before FillPrintViews clears the list, so it stays selected if it is
  // still among the views.
  FillPrintViews(state, state.dlg.Combo(kViews).SelectedData());
}

void EditPrintOptions(PanelState& state) {
  const ViewNum slot = state.dlg.Combo(kViews).SelectedData();
  const std::optional<ViewRec> view = ReadSavedView(slot);
  if (!view) return;
  PrintOpts opts = DefaultPrtOptions(*view);
  // Options edited earlier are used again only if they were made for the same type of view. If
  // they can't be decoded, the view's defaults stand.
  if (state.optionsType == static_cast<int>(view->type)) {
    opts = DecodeRecord<PrintOpts>(state.options).value_or(opts);
  }
  // A cancelled dialog leaves both the options and their type as they were.
  if (!EditPrtOptions(opts, *view)) return;
  opts.type = view->type;
  const Bytes bytes = EncodeRecord(opts);
  // The copy doesn't check bounds, so state.options must have room for the whole encoded record.
  std::ranges::copy(bytes, state.options.begin());
  state.optionsType = static_cast<int>(view->type);
}

void InitPrintItems(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const ActRec& stored = state.target.Act();
  if (const auto* print = StoredData<PrintItemsAct>(state)) {
    state.options = print->options;
    // The type is read from the first two bytes, low byte first: bytes 3 and 0 give 3, bytes 1 and
    // 1 give 1 + 256 = 257.
    state.optionsType = print->options[0] | print->options[1] << 8;
  }
  ShowActionSource(state, [&state] { ForgetOptions(state); });
  const bool isPrint = StoredData<PrintItemsAct>(state) != nullptr;
  if ((isPrint && stored.source == ActSource::kNoSource) ||
      CheckedSource(state) == ActSource::kNoSource) {
    dlg.Check(kViewChoice);
  }
  FillPrintViews(state, stored.view);
  dlg.On(kViewChoice, [&state] { ForgetOptions(state); });
  dlg.On(kViews, [&state] {
    // Options chosen for the former view don't pass to the new one, even if both are of the same
    // type.
    state.optionsType = kNone;
    state.dlg.Enable({kPrintOptions}, state.dlg.Combo(kViews).Selected() >= 0);
  });
  dlg.On(kPrintOptions, [&state] { EditPrintOptions(state); });
}

bool StorePrintItems(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const ViewNum view = dlg.Combo(kViews).SelectedData();
  if (view == kNone) return Refuse(dlg, kViews, kMsgNeedCategoryOrView);
  // optionsType serves as the sign that options were chosen, so a new action can't be stored
  // without a visit to the options dialog.
  if (state.optionsType == kNone) return Refuse(dlg, kPrintOptions, kMsgSelectPrintOptions);
  ActRec action{.source = dlg.Checked(kViewChoice) ? ActSource::kNoSource : CheckedSource(state),
                .view = view};
  ReuseOrDrop<PrintItemsAct>(state);
  return StoreAction(state, std::move(action), PrintItemsAct{state.options});
}

// Application Launch and Send DDE.

// The edit's text is stored as it stands, so a chosen or pasted path goes in only when the edit
// can hold it exactly: one with a character outside our set would name another program.
void OfferProgramChooser(const Dialog& dlg, ControlId edit, size_t limit) {
  RefuseUnfitPastes(dlg.Edit(edit));
  // The control and the limit are captured by value because they are parameters. The dialog is
  // captured by reference and must outlive the handler.
  dlg.On(kSelectFile, [&dlg, edit, limit] {
    Path path = os::PathFromText(dlg.Edit(edit).TrimmedText());
    // A cancelled chooser changes neither the text nor the focus.
    if (!PickProgram(path, kStrSelectProgram)) return;
    const auto [text, exact] = os::Utf8ToAnsi(path.native());
    // The limit applies to the converted text and not to the UTF-8 form, where one character may
    // take several bytes.
    if (exact && text.size() <= limit) {
      dlg.Edit(edit).SetText(text);
    } else {
      ShowPimMsg(kMsgPathNotStorable, os::PathText(path));
    }
    dlg.Focus(edit);
  });
}

constexpr std::array kWindowButtons{kWindowNormal, kWindowMinimized, kWindowMaximized};

void InitLaunch(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const auto* launch = StoredData<ApplicationLaunchAct>(state);
  ShowActionSource(state);
  dlg.Edit(kCommandLine)
      .Set(launch ? GetRuleStr(launch->commandLine, state.strings) : "",
           ApplicationLaunchAct::kMaxCommandLine);
  // The stored window mode counts from 1 and the buttons from 0: a stored 3 gives 2,
  // kWindowMaximized. A stored 0 gives -1, which the clamp below turns into the first button.
  const int mode = launch ? static_cast<int>(launch->window) - 1 : 0;
  dlg.Check(kWindowButtons[std::clamp(mode, 0, 2)]);
  OfferProgramChooser(dlg, kCommandLine, ApplicationLaunchAct::kMaxCommandLine);
  OfferFieldCodes(state, kInsertField, kCommandLine);
}

bool StoreLaunch(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const std::string command = dlg.Edit(kCommandLine).TrimmedText();
  if (command.empty()) return Refuse(dlg, kCommandLine, kMsgMustProvide, kStrWhatProgram.text);
  auto launch = ReuseOrDrop<ApplicationLaunchAct>(state);
  if (!PutText(state, launch.commandLine, command)) return false;
  // The order must match kWindowButtons, since the index is what gets stored. Index 1 is stored as
  // 2, and a negative index, with no button checked, as 1.
  const int mode = dlg.CheckedIndex({kWindowNormal, kWindowMinimized, kWindowMaximized});
  launch.window = static_cast<ApplicationLaunchAct::Window>(std::max(mode, 0) + 1);
  return StoreAction(state, FromSource(state), launch);
}

// Ties an edit to its limit and to the member of SendDdeAct that keeps its text, so that
// InitSendDde and StoreSendDde go through the same list. A text added to kDdeTexts is shown,
// required and stored without further code.
struct DdeText {
  ControlId edit;
  int limit;
  StrRef SendDdeAct::*ref;
};
constexpr std::array kDdeTexts{
    DdeText{kFileName, SendDdeAct::kMaxProgram, &SendDdeAct::program},
    DdeText{kAppName, SendDdeAct::kMaxApplication, &SendDdeAct::application},
    DdeText{kTopic, SendDdeAct::kMaxTopic, &SendDdeAct::topic},
    DdeText{kText, SendDdeAct::kMaxCommands, &SendDdeAct::commands}};

void InitSendDde(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const auto* dde = StoredData<SendDdeAct>(state);
  ShowActionSource(state);
  for (const DdeText& text : kDdeTexts) {
    dlg.Edit(text.edit).Set(dde ? GetRuleStr(dde->*text.ref, state.strings) : "", text.limit);
  }
  dlg.Check(kRunIfNecessary, dde && dde->runIfNecessary);
  OfferProgramChooser(dlg, kFileName, SendDdeAct::kMaxProgram);
  OfferFieldCodes(state, kInsertField, kText);
}

bool StoreSendDde(PanelState& state) {
  const Dialog& dlg = state.dlg;
  // All the edits are checked before the first text is written, so a refusal leaves the panel's
  // strings alone. The order of kDdeTexts decides which empty edit is reported.
  for (const DdeText& text : kDdeTexts) {
    if (dlg.Edit(text.edit).TrimmedText().empty()) {
      return Refuse(dlg, text.edit, kMsgMustProvide, kStrWhatDdeTexts.text);
    }
  }
  auto dde = ReuseOrDrop<SendDdeAct>(state);
  for (const DdeText& text : kDdeTexts) {
    // A failure part of the way leaves some texts replaced in the panel's copy, but the entry is
    // untouched because StoreAction isn't reached.
    if (!PutText(state, dde.*text.ref, dlg.Edit(text.edit).TrimmedText())) return false;
  }
  dde.runIfNecessary = dlg.Checked(kRunIfNecessary);
  return StoreAction(state, FromSource(state), dde);
}

// Set Agent Status.

void InitAgentStatus(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const auto* status = StoredData<SetAgentStatusAct>(state);
  const ui::Combo agents = dlg.Combo(kAgents);
  for (int agent = 0; agent < kMaxRules; ++agent) {
    // Slots without a name are skipped, so an entry's position isn't its agent number: with slots
    // 0 and 2 named, the second entry carries 2. Use the data, not the index.
    if (const std::string name = RuleNameOf(agent); !name.empty()) agents.Add(name, agent);
  }
  // There is no fallback to the first entry, unlike in the view lists: RequireSelection makes the
  // user choose the agent.
  if (status) agents.SelectData(status->agent);
  dlg.Check(!status || status->active ? kActive : kInactive);
}

bool StoreAgentStatus(PanelState& state) {
  const Dialog& dlg = state.dlg;
  if (!RequireSelection(dlg.Combo(kAgents))) return false;
  ReuseOrDrop<SetAgentStatusAct>(state);
  return StoreAction(state, ActRec{},
                     SetAgentStatusAct{dlg.Combo(kAgents).SelectedData(), dlg.Checked(kActive)});
}

// Print Letter.

void FollowLetter(const PanelState& state) {
  const Dialog& dlg = state.dlg;
  const bool fromTrigger = CheckedSource(state) == ActSource::kTrigger;
  const bool hasCategory = ActionSourceClass(state) != kNone;
  dlg.Enable({kToFile}, fromTrigger);
  // This comes before kToFile is read below, so that the file name and its code button follow the
  // new choice.
  if (!fromTrigger) dlg.Check(kToPrinter);
  dlg.Enable({kLogName}, dlg.Checked(kLog));
  dlg.Enable({kInsertField}, hasCategory && dlg.Checked(kLog));
  dlg.Enable({kFileName}, dlg.Checked(kToFile));
  dlg.Enable({kInsertField2}, hasCategory && dlg.Checked(kToFile));
}

void FillLetterTemplates(const PanelState& state, int selected) {
  const ui::Combo templates = state.dlg.Combo(kTemplates);
  templates.Clear();
  const ClassNum category = ActionSourceClass(state);
  // Templates are listed by category, so without one the list stays empty, and StorePrintLetter
  // refuses.
  if (category != kNone) FillLtrTplList(templates, category);
  if (templates.SelectData(selected) < 0) templates.Select(0);
}

void InitPrintLetter(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const auto* letter = StoredData<PrintLetterAct>(state);
  ShowActionSource(state, [&state] {
    // A new source starts without a preferred template, as the former one may belong to another
    // category.
    FillLetterTemplates(state, kNone);
    FollowLetter(state);
  });
  FillLetterTemplates(state, letter ? letter->letterTemplate : kNone);
  dlg.Check(kLog, letter && letter->log);
  dlg.Edit(kLogName).Set(letter ? GetRuleStr(letter->logItemName, state.strings) : "",
                         PrintLetterAct::kMaxLogItemName);
  dlg.Check(!letter || letter->toPrinter ? kToPrinter : kToFile);
  dlg.Edit(kFileName).Set(letter ? GetRuleStr(letter->outputFile, state.strings) : "",
                          PrintLetterAct::kMaxOutputFile);
  RefuseUnfitPastes(dlg.Edit(kFileName));
  dlg.Spin(kCopies).SetRange(1, PrintLetterAct::kMaxCopies);
  dlg.Spin(kCopies).SetValue(letter ? letter->copies : 1);
  if (letter) {
    // A stored letter keeps its font and a new one starts with that of the user interface. If no
    // FontSpec can be made from it, state.font stays as it was.
    state.font = letter->font;
  } else if (const std::optional<FontSpec> font = MakeFontSpec(ui::UiFont())) {
    state.font = *font;
  }
  // Must follow the checks and the source set above, because it reads them to decide what is
  // enabled.
  FollowLetter(state);
  dlg.On({kLog, kToPrinter, kToFile}, [&state] { FollowLetter(state); });
  OfferFieldCodes(state, kInsertField, kLogName);
  OfferFieldCodes(state, kInsertField2, kFileName);
  dlg.On(kFonts, [&state] { SelectFont(state.font); });
}

bool StorePrintLetter(PanelState& state) {
  const Dialog& dlg = state.dlg;
  if (ActionSourceClass(state) == kNone) return Refuse(dlg, kFromTrigger, kMsgNeedOneCategory);
  if (dlg.Combo(kTemplates).Selected() < 0) return Refuse(dlg, kTemplates, kMsgNoLetterTemplates);
  const std::optional<int> copies = ReadCopies(dlg, kCopies);
  if (!copies) return false;
  auto letter = ReuseOrDrop<PrintLetterAct>(state);
  letter.log = dlg.Checked(kLog);
  // The file is used only when its button is both enabled and checked; every other case means the
  // printer.
  letter.toPrinter = !dlg.Control(kToFile).IsEnabled() || !dlg.Checked(kToFile);
  letter.letterTemplate = dlg.Combo(kTemplates).SelectedData();
  // A text whose option is off is stored as empty. A file name typed before switching back to the
  // printer is therefore not kept, and the edit's leftover text does no harm.
  const std::string logName = letter.log ? dlg.Edit(kLogName).TrimmedText() : "";
  const std::string fileName = letter.toPrinter ? "" : dlg.Edit(kFileName).TrimmedText();
  if (!PutText(state, letter.logItemName, logName)) return false;
  if (!PutText(state, letter.outputFile, fileName)) return false;
  letter.copies = *copies;
  letter.font = state.font;
  return StoreAction(state, FromSource(state), letter);
}

RulePanel ActPanel(ActType type, const res::DialogTemplate& layout, void (*init)(PanelState&),
                   bool (*store)(PanelState&)) {
  // The string tables count from 0 and the types from 1, so type 1 takes the first name and text.
  // Both tables must keep the order of ActType.
  const int n = static_cast<int>(type) - 1;
  return {static_cast<int>(type), kStrActTypeNames[n], kStrActTypeTexts[n], layout, init, store};
}

// kEmpty has no panel. For a new type, add a row here and strings at the matching place in both
// tables.
const std::array kActPanels{
    ActPanel(ActType::kStatusBarMessage, kStatusBarPanel, InitStatusBar, StoreStatusBar),
    ActPanel(ActType::kIconModification, kIconPanel, InitIcon, StoreIcon),
    ActPanel(ActType::kMessageBox, kMessageBoxPanel, InitMessageBox, StoreMessageBox),
    ActPanel(ActType::kNewView, kNewViewPanel, InitNewView, StoreNewView),
    ActPanel(ActType::kOpenView, kOpenViewPanel, InitOpenView, StoreOpenView),
    ActPanel(ActType::kAddItem, kAddItemPanel, InitAddItem, StoreAddItem),
    ActPanel(ActType::kEditItem, kEditItemPanel, InitEditItem, StoreEditItem),
    ActPanel(ActType::kPrintItems, kPrintItemsPanel, InitPrintItems, StorePrintItems),
    ActPanel(ActType::kApplicationLaunch, kLaunchPanel, InitLaunch, StoreLaunch),
    ActPanel(ActType::kSendDde, kSendDdePanel, InitSendDde, StoreSendDde),
    ActPanel(ActType::kSetAgentStatus, kAgentStatusPanel, InitAgentStatus, StoreAgentStatus),
    ActPanel(ActType::kPrintLetter, kPrintLetterPanel, InitPrintLetter, StorePrintLetter),
};

}  // namespace

std::span<const RulePanel> ActPanels() {
  // The span points into a constant at namespace scope, so callers may keep it while the program
  // runs.
  return kActPanels;
}

}  // namespace vantrell
