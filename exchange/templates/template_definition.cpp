/*
 * Defines or edits a template on a copy that lives as long as the dialog. Mapping, rules and
 * saving depend on category and format, so each command first takes these from the controls, which
 * may drop a mapping that no longer fits. The mapping dialog works on a further copy, which
 * replaces the template only when accepted. OK checks the name, the mapping and, for the fixed
 * format, the positions, then saves a new template or writes over the given record, whose number
 * goes back to the caller.
 */
#include "exchange/templates/template_definition.h"

#include "engine/schema/class_table.h"
#include "exchange/impexp/mapping.h"
#include "exchange/impexp/samples.h"
#include "exchange/templates/mapping_dialogs.h"
#include "exchange/templates/run_dialogs.h"
#include "platform/os/file.h"
#include "resources/dialogs/impexp.h"
#include "resources/messages/common.h"
#include "resources/messages/impexp.h"
#include "resources/strings/impexp.h"
#include "shell/choosers.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"

namespace vantrell {
namespace {

void IMPRULESDLG(Dialog& dlg, ImpTmpl& tmpl) {
  using namespace res::imp_rules;
  // The order follows DupRule from kDeleteAllFirst on, because index and rule are converted by
  // kFirstRule alone: the third button, index 2, stands for kFirstRule + 2. The list is static
  // because the OK handler still reads it after this function has returned.
  static constexpr std::initializer_list<ControlId> kDupButtons{
      kDeleteAll, kReplaceAll, kReplaceImported, kAskReplaceAll, kAskReplaceImported,
      kAddAsNew,  kSkip};
  constexpr int kFirstRule = static_cast<int>(DupRule::kDeleteAllFirst);

  const ClassNum category = FindClassByName(tmpl.category);
  dlg.Check(tmpl.asksBeforeAdding ? kAskToAdd : kAdd);
  dlg.CheckIndex(kDupButtons, static_cast<int>(DupRuleInForce(tmpl, category)) - kFirstRule);
  dlg.Enable({kAddAsNew}, GetClassEntry(category).Has(kClassAllowsDuplicates));
  dlg.On(kOk, [&] {
    tmpl.asksBeforeAdding = dlg.Checked(kAskToAdd);
    // OK stores the checked rule even if the user left it alone, so the rule in force becomes the
    // template's own.
    tmpl.dupRule = static_cast<DupRule>(kFirstRule + dlg.CheckedIndex(kDupButtons));
    dlg.End(ui::kDialogAccepted);
  });
}

using namespace res::imp_definition;

// The order must match FileFormat, whose values serve as button indexes in both directions.
constexpr std::initializer_list<ControlId> kFormatButtons{kComma, kTab,       kFixed, kDbfSample,
                                                          kDbf,   kDifSample, kDif};

// A mapping that was made for another category, or for the columns of another kind of sample, is
// dropped.
bool TakeChoices(const Dialog& dlg, ImpTmpl& tmpl) {
  const ui::Combo categories = dlg.Combo(kCategory);
  // The combo is hidden when the template came with a category, which then stays as it is.
  if (categories.IsShown() && !RequireSelection(categories)) return false;
  const std::string category = categories.IsShown() ? categories.SelectedText() : tmpl.category;
  const auto format = static_cast<FileFormat>(dlg.CheckedIndex(kFormatButtons));

  const bool otherSample = format != tmpl.format && (HasSample(format) || HasSample(tmpl.format));
  if (category != tmpl.category || otherSample) {
    // Everything but the two import rules is reset, even the name; Save reads that from the dialog
    // again.
    tmpl = {.asksBeforeAdding = tmpl.asksBeforeAdding, .dupRule = tmpl.dupRule};
  }
  tmpl.category = category;
  tmpl.format = format;
  return true;
}

bool ChooseSample(ImpTmpl& tmpl) {
  const bool isDbf = IsDbf(tmpl.format);
  // Asks again after a file that will not do; without a sample, the loop ends only when the
  // chooser gives no file.
  for (Path path;
       PickFile(path, ChooserUse::kSampleFile, FileFilterOf(tmpl.format), kStrSelectSampleFile);) {
    const std::optional<std::string> file = os::ReadTextFile(path);
    if (!file) ShowPimMsg(kMsgCannotReadFile, os::PathText(path));
    if (file && (isDbf ? ReadDbfSample(*file, tmpl) : ReadDifSample(*file, tmpl))) return true;
    ShowPimMsg(kMsgNotASample, isDbf ? kStrDbf.text : kStrDif.text);
  }
  return false;
}

void Map(StoredImpTpl& edited) {
  ImpTmpl mapped = edited.tmpl;
  // A stored template already has its columns and cannot change its format, so a sample is asked
  // for only while the template is new.
  if (HasSample(mapped.format) && edited.record == kNone && !ChooseSample(mapped)) return;
  if (RunMappingDlg(mapped)) edited.tmpl = mapped;
}

bool SaveNew(const Dialog& dlg, StoredImpTpl& edited) {
  switch (SaveNewImpTpl(edited.tmpl)) {
    case NewImpTplResult::kSaved: break;
    case NewImpTplResult::kNameTaken: return Refuse(dlg, kName, kMsgImpTplNameTaken);
    case NewImpTplResult::kFull: return Refuse(dlg, kName, kMsgTooManyImpTpls);
    case NewImpTplResult::kFailed: return Refuse(dlg, kName, kMsgNewImpTplNotSaved);
  }
  // The save gives no record number, so the new template is looked up by its name. The caller
  // needs the record to select it in the list.
  edited.record = FindImpTpl(edited.tmpl.name);
  return true;
}

bool Save(const Dialog& dlg, StoredImpTpl& edited) {
  ImpTmpl& tmpl = edited.tmpl;
  tmpl.name = dlg.Edit(kName).TrimmedText();
  if (tmpl.name.empty()) return Refuse(dlg, kName, kMsgEnterTemplateName);
  if (!MapsName(tmpl)) return Refuse(dlg, kMap, kMsgNameNotMapped);
  if (tmpl.format == FileFormat::kFixed) {
    if (const std::optional<Notice> fault = CheckFieldPositions(tmpl)) {
      ShowNumberedMsg(fault->number, fault->text, ui::MessageBox::kWarning);
      return false;
    }
  }
  if (edited.record == kNone) return SaveNew(dlg, edited);
  return SaveImpTpl(edited.record, tmpl) || Refuse(dlg, kName, kMsgImpTplNotSaved);
}

void IMPORTTYPEDLG(Dialog& dlg, StoredImpTpl& edited) {
  ImpTmpl& tmpl = edited.tmpl;
  dlg.Edit(kName).Set(tmpl.name, kMaxImpTplName);
  const ui::Combo categories = dlg.Combo(kCategory);
  FillClassList(categories, ClassKinds::kPlain);
  // With a single category there is nothing to choose.
  if (categories.Count() == 1) categories.Select(0);
  dlg.Label(kFixedCategory).SetText(tmpl.category);
  dlg.Control(tmpl.category.empty() ? kFixedCategory : kCategory).Show(false);
  dlg.CheckIndex(kFormatButtons, static_cast<int>(tmpl.format));
  dlg.Enable(kFormatButtons, edited.record == kNone);

  dlg.On(kMap, [&] {
    if (TakeChoices(dlg, tmpl)) Map(edited);
  });
  dlg.On(kRules, [&] {
    if (TakeChoices(dlg, tmpl)) DISPLAYDLGPARAM(res::imp_rules::kDialog, IMPRULESDLG, tmpl);
  });
  dlg.On(kOk, [&] {
    if (TakeChoices(dlg, tmpl) && Save(dlg, edited)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

int RunTemplateDefinitionDlg(StoredImpTpl edited) {
  return DISPLAYDLGPARAM(kDialog, IMPORTTYPEDLG, edited) == ui::kDialogAccepted ? edited.record
                                                                                : kNone;
}

}  // namespace vantrell
