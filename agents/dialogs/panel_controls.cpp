/*
 * Fills and reads the controls that several panels share: the view or category that supplies
 * items, the entry that an action draws on, and a time of day. The Show functions set the controls
 * from the entry in the panel state and then attach handlers that keep labels, enabled states and
 * the panel's filter in step with the choice. Those handlers hold the panel state by reference, so
 * it must outlive them. Changes stay in the controls and in the panel's filter until the caller
 * reads them back with StoreItemSource, CheckedSource or ReadTime.
 */
#include "agents/dialogs/panel_controls.h"

#include "engine/schema/class_table.h"
#include "engine/values/intl.h"
#include "platform/ui/application.h"
#include "resources/dialogs/agent_dialogs.h"
#include "resources/messages/agent_dialogs.h"
#include "resources/strings/agent_dialogs.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"
#include "views/dialogs/view_list.h"
#include "views/filter/filter_dialogs.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

using namespace res::agent_entry;

// A filter that carries a category but has no condition in use counts as no filter.
bool HasConditions(const QualRec& filter) {
  return std::ranges::any_of(filter.conds, &QualCond::InUse);
}

void ShowFiltered(const PanelState& state) {
  state.dlg.Label(kFiltered).SetText(HasConditions(state.filter) ? kStrFilteredYes
                                                                 : kStrFilteredNo);
}

// Only enables and disables: the list that is not in force keeps its selection, so switching back
// finds it as it was.
void FollowSourceChoice(const PanelState& state) {
  const Dialog& dlg = state.dlg;
  const bool byView = dlg.Checked(kViewChoice);
  dlg.Enable({kViews}, byView);
  dlg.Enable({kCategories, kFiltered, kSelectFilter}, !byView);
}

}  // namespace

void ShowItemSource(PanelState& state, bool preferView, std::function<void()> changed) {
  const Dialog& dlg = state.dlg;
  const TrigRec& entry = state.target.Trig();
  FillViewList(dlg.Combo(kViews));
  FillClassList(dlg.Combo(kCategories), ClassKinds::kAll);
  // A stored view wins, then a stored category; preferView decides only for an entry that has
  // neither.
  const bool byView = entry.view != kNone || (entry.category == kNone && preferView);
  dlg.Check(byView ? kViewChoice : kCategoryChoice);
  // The stored view may be missing from the list, or be kNone; the first row is then taken.
  if (dlg.Combo(kViews).SelectData(entry.view) < 0) dlg.Combo(kViews).Select(0);
  if (dlg.Combo(kCategories).SelectData(entry.category) < 0) {
    dlg.Combo(kCategories).Select(0);
    // The stored category is not in the list, so the panel's filter is dropped too: its conditions
    // belong to a category that is no longer the one shown.
    state.filter = QualRec{.category = dlg.Combo(kCategories).SelectedData()};
  }
  ShowFiltered(state);
  FollowSourceChoice(state);
  // Captures its own copy of `changed`, as the handlers run after this function has returned.
  const auto follow = [&state, changed] {
    FollowSourceChoice(state);
    if (changed) changed();
  };
  dlg.On({kViewChoice, kCategoryChoice, kViews}, follow);
  // Conditions name fields of one category, so another category starts with an empty filter. The
  // filter is replaced before `follow` runs, so that `changed` already sees the new state.
  dlg.On(kCategories, [&state, follow] {
    state.filter = QualRec{.category = state.dlg.Combo(kCategories).SelectedData()};
    ShowFiltered(state);
    follow();
  });
  dlg.On(kSelectFilter, [&state] {
    if (state.dlg.Combo(kCategories).Selected() < 0) return;
    // The editor works on the filter in place and must know the category whose fields it offers,
    // so that is set first.
    state.filter.category = state.dlg.Combo(kCategories).SelectedData();
    EditQualifier(state.filter);
    ShowFiltered(state);
  });
}

// Reads the controls, not the stored entry, so the panels can call it while the user is still
// choosing.
ClassNum ItemSourceClass(const PanelState& state) {
  const Dialog& dlg = state.dlg;
  if (dlg.Checked(kViewChoice)) return GetViewClass(dlg.Combo(kViews).SelectedData());
  return dlg.Combo(kCategories).SelectedData();
}

// Exactly one of view and category is set and the other becomes kNone, since EntryClass and the
// descriptions look at the category first. A view is stored with an empty filter, whatever the
// panel's filter holds. On refusal the entry is left untouched.
bool StoreItemSource(PanelState& state, TrigRec& entry) {
  const Dialog& dlg = state.dlg;
  const bool byView = dlg.Checked(kViewChoice);
  const ui::Combo list = byView ? dlg.Combo(kViews) : dlg.Combo(kCategories);
  if (list.Selected() < 0)
    return Refuse(dlg, byView ? kViews : kCategories, kMsgNeedCategoryOrView);
  entry.view = byView ? list.SelectedData() : kNone;
  entry.category = byView ? kNone : list.SelectedData();
  entry.filter = byView ? QualRec() : state.filter;
  return true;
}

ClassNum EntryClass(const TrigRec& entry) {
  if (entry.category != kNone) return entry.category;
  return entry.view != kNone ? GetViewClass(entry.view) : kNone;
}

// Menu and command bar picks qualify even without a category, because they may stand for all
// categories. Any other entry must be in use and lead to a category, its own or that of its view.
bool IsUsableSource(const TrigRec& entry) {
  const TrigType type = entry.Type();
  if (type == TrigType::kMenuPick || type == TrigType::kCommandBarPick) return true;
  return entry.InUse() && EntryClass(entry) != kNone;
}

const TrigRec& SourceEntry(const RuleRec& rule, ActSource source) {
  // Static because the function returns a reference: a source that names no entry needs an object
  // that lives on after the call.
  static const TrigRec kNoEntry;
  switch (source) {
    case ActSource::kTrigger: return rule.trigger;
    case ActSource::kCondition1: return rule.conditions[0];
    case ActSource::kCondition2: return rule.conditions[1];
    default: return kNoEntry;
  }
}

namespace {

// In the order of the ActSource values 0 to 2; the loops below cast the index straight to
// ActSource.
constexpr std::array kSourceButtons{kFromTrigger, kFromCondition1, kFromCondition2};

// Tells three cases apart: a category is named, a checked source without one reads as all
// categories, and no source reads as none. The insert buttons need a category, as the fields to
// insert come from it.
void ShowSourceClass(const PanelState& state) {
  const ActSource source = CheckedSource(state);
  const TrigRec& entry = SourceEntry(state.target.draft.rule.record, source);
  const ClassNum category = EntryClass(entry);
  std::string text = kStrDescNone.str();
  if (category != kNone) {
    text = GetClassEntry(category).name;
  } else if (source != ActSource::kNoSource) {
    text = kStrAllCategoriesShown.str();
  }
  state.dlg.Label(kSourceCategory).SetText(text);
  state.dlg.Enable({kInsertField, kInsertField2}, category != kNone);
}

}  // namespace

void ShowActionSource(PanelState& state, std::function<void()> changed) {
  const Dialog& dlg = state.dlg;
  const RuleRec& rule = state.target.draft.rule.record;
  int first = -1;
  for (int n = 0; n < 3; ++n) {
    const bool usable = IsUsableSource(SourceEntry(rule, static_cast<ActSource>(n)));
    dlg.Enable({kSourceButtons[n]}, usable);
    if (usable && first < 0) first = n;
  }
  int stored = static_cast<int>(state.target.Act().source);
  // Falls back to the first usable source when the stored one is unset, comes before it or is not
  // usable. With the trigger unusable and both conditions usable, first is 1: a stored 0 becomes
  // 1, while a stored 2 stays. With nothing usable, first is -1 and no button gets checked.
  if (stored < first ||
      (stored >= 0 && !IsUsableSource(SourceEntry(rule, static_cast<ActSource>(stored))))) {
    stored = first;
  }
  for (int n = 0; n < 3; ++n) dlg.Check(kSourceButtons[n], n == stored);
  // Must follow the enabling and checking above, because CheckedSource reads the buttons.
  ShowSourceClass(state);
  dlg.On({kFromTrigger, kFromCondition1, kFromCondition2}, [&state, changed] {
    ShowSourceClass(state);
    if (changed) changed();
  });
}

// A disabled button does not count even if it is checked, so an entry that cannot supply items is
// not given as the source.
ActSource CheckedSource(const PanelState& state) {
  for (int n = 0; n < 3; ++n) {
    const ui::Button button = state.dlg.Button(kSourceButtons[n]);
    if (button && button.IsEnabled() && button.Checked()) return static_cast<ActSource>(n);
  }
  return ActSource::kNoSource;
}

ClassNum ActionSourceClass(const PanelState& state) {
  return EntryClass(SourceEntry(state.target.draft.rule.record, CheckedSource(state)));
}

// Each range is set before its value, and the hour's range depends on the clock: 14:05 shows as 14
// on a 24-hour clock, and as 2 with the pm row on a 12-hour one. The am/pm list is filled even
// when hidden, so ReadTime can query it on either clock.
void ShowTime(const Dialog& dlg, const TimeControls& controls, MinOfDay time) {
  const TimeFields fields = ShowTimeFields(time);
  const ui::Spin hour = dlg.Spin(controls.hour);
  if (Intl.clock24) {
    hour.SetRange(0, 23, true, Intl.leadingZero ? 2 : 1);
  } else {
    hour.SetRange(1, 12, true, Intl.leadingZero ? 2 : 1);
  }
  hour.SetValue(fields.hour.value_or(0));
  dlg.Spin(controls.minute).SetRange(0, 59, true, 2);
  dlg.Spin(controls.minute).SetValue(fields.minute.value_or(0));
  const ui::Combo half = dlg.Combo(controls.half);
  half.Clear();
  half.Add(Intl.amText, 0);
  half.Add(Intl.pmText, 1);
  half.Select(fields.afternoon ? 1 : 0);
  half.Show(!Intl.clock24);
}

// Passes on what the controls hold, unchecked; a number that cannot be read stays empty for the
// panel checks to judge.
TimeFields ReadTime(const Dialog& dlg, const TimeControls& controls) {
  return {dlg.Spin(controls.hour).Value(), dlg.Spin(controls.minute).Value(),
          dlg.Combo(controls.half).Selected() == 1};
}

void EnableTime(const Dialog& dlg, const TimeControls& controls, bool enabled) {
  dlg.Enable({controls.hour, controls.minute, controls.half}, enabled);
}

// Gives false so that a panel's store function can return the call directly. The focus is set
// last, after the message, so that the user lands on the control to mend.
bool RefusePanel(const Dialog& dlg, const PanelRefusal& refusal) {
  if (refusal.number == 0) {
    ui::Beep();
  } else {
    ShowNumberedMsg(refusal.number, refusal.text, ui::MessageBox::kWarning);
  }
  dlg.Focus(refusal.control);
  return false;
}

}  // namespace vantrell
