/*
 * Lets the user choose the fields of a Book entry and the number of lines each one gets.
 * ShowBookFld fills one pair of controls per slot and keeps the two in step while the dialog is
 * open. On OK, TakeBookLayout reads all slots into a fresh layout, and the view changes only once
 * that has passed every check.
 */
#include "views/book/book_layout.h"

#include "engine/schema/class_table.h"
#include "platform/os/text.h"
#include "resources/dialogs/view_layout.h"
#include "resources/messages/common.h"
#include "resources/messages/views.h"
#include "resources/strings/common.h"
#include "schema/dialogs/shared.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"
#include "views/dialogs/view_names.h"
#include "views/store/book_tabs.h"

namespace vantrell {
namespace {

using namespace res::book_layout;

constexpr int kLinesDigits = 2;

void ShowBookFld(const Dialog& dlg, const ViewRec& view, int slot) {
  using enum FldType;
  const ui::Combo combo = dlg.Combo(kField + slot);
  const ui::Edit lines = dlg.Edit(kLines + slot);
  const BookLyt layout = view.Book();
  FillFldListByType(combo, GetClassFlds(view.category()),
                    {kText, kNumber, kDate, kTelephone, kCurrency, kRadioGroup, kCheckBox,
                     kDataFile, kTime, kCalculation, kSequence});
  // The entry for no field must come first, as SelectDataOrFirst falls back on it when the stored
  // field is not in the list.
  combo.Insert(0, kStrNone, kNone);
  SelectDataOrFirst(combo, layout.fields[slot]);
  // Asks the combo box and not the layout, so a slot that fell back to no field shows 0 as well.
  lines.Set(std::to_string(combo.SelectedData() == kNone ? 0 : layout.lines[slot]), kLinesDigits);
  // The controls are captured by value, because the handler runs after this function has returned.
  // Choosing a field turns a count of 0 into 1, while a count of 3 stays.
  dlg.On(kField + slot, [combo, lines] {
    const bool isNone = combo.SelectedData() == kNone;
    if (isNone || LeadingInt(lines.Text()) == 0) lines.SetText(isNone ? "0" : "1");
  });
}

bool TakeBookLayout(const Dialog& dlg, BookLyt& layout) {
  // Starts at 1 for the name's line: fields of 3 and 2 lines make an entry of 6.
  int total = 1;
  for (int slot = 0; slot < kBookFlds; ++slot) {
    const std::optional<int> lines = ParseInt(dlg.Edit(kLines + slot).Text());
    layout.fields[slot] = dlg.Combo(kField + slot).SelectedData();
    if (!lines || *lines < 0) return Refuse(dlg, kLines + slot, kMsgEnterWholeNumber);
    if (*lines == 0 && layout.fields[slot] != kNone) {
      return Refuse(dlg, kLines + slot, kMsgEnterPositiveNumber);
    }
    layout.lines[slot] = *lines;
    total += *lines;
  }
  // BookWnd::CheckView holds a view to this same limit.
  return total <= kBookPageLines ||
         Refuse(dlg, kLines, kMsgTooManyBookLines, kBookPageLines, total);
}

void DEFINEBOOKPH2DLG(Dialog& dlg, ViewRec& view) {
  ShowViewNames(dlg, view);
  for (int slot = 0; slot < kBookFlds; ++slot) ShowBookFld(dlg, view, slot);
  dlg.On(kOk, [&] {
    BookLyt layout;
    // After a refusal the dialog stays open and the view keeps its old layout.
    if (!TakeBookLayout(dlg, layout)) return;
    view.SetLayout(layout);
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

bool ShowBookLayoutDlg(ViewRec& view) {
  return DISPLAYDLGPARAM(kDialog, DEFINEBOOKPH2DLG, view) != ui::kDialogCancelled;
}

}  // namespace vantrell
