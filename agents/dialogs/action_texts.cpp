/*
 * Collects, deletes, reads and writes the string table entries behind an action. A Message Box
 * button refers to an entry that holds a whole encoded action, so collecting the references means
 * decoding that entry and gathering the references inside it from the same table.
 */
#include "agents/dialogs/action_texts.h"

#include "engine/records/record_io.h"

namespace vantrell {

std::vector<StrRef> ActionTextRefs(const ActRec& action, const StrTable& strings) {
  std::vector<StrRef> refs;
  const auto take = [&](auto... each) { (refs.push_back(each), ...); };
  const auto takeAll = [&](const auto& many) { refs.insert(refs.end(), many.begin(), many.end()); };
  const auto& data = action.data;
  if (const auto* status = std::get_if<StatusBarMessageAct>(&data)) take(status->message);
  if (const auto* box = std::get_if<MessageBoxAct>(&data)) {
    take(box->message);
    takeAll(box->captions);
    for (const StrRef button : box->buttonActions) {
      take(button);
      const std::optional<ActRec> stored = GetButtonAction(strings, button);
      // A Message Box stored under a button counts as one entry and is not entered, so the
      // recursion ends one level down.
      if (stored && !std::holds_alternative<MessageBoxAct>(stored->data)) {
        takeAll(ActionTextRefs(*stored, strings));
      }
    }
  }
  if (const auto* add = std::get_if<AddItemAct>(&data)) takeAll(add->values);
  if (const auto* edit = std::get_if<EditItemAct>(&data)) takeAll(edit->values);
  if (const auto* launch = std::get_if<ApplicationLaunchAct>(&data)) take(launch->commandLine);
  if (const auto* dde = std::get_if<SendDdeAct>(&data)) {
    take(dde->program, dde->application, dde->topic, dde->commands);
  }
  if (const auto* letter = std::get_if<PrintLetterAct>(&data)) {
    take(letter->logItemName, letter->outputFile);
  }
  std::erase(refs, kNone);
  return refs;
}

void DropActionTexts(const ActRec& action, StrTable& strings) {
  // The list is complete before the first deletion, because finding the button texts needs the
  // buttons' actions still readable in the table.
  for (const StrRef ref : ActionTextRefs(action, strings)) strings.DeleteStrEntry(ref);
}

std::optional<ActRec> GetButtonAction(const StrTable& strings, StrRef ref) {
  if (ref == kNone) return std::nullopt;
  return DecodeRecord<ActRec>(strings.GetStrEntry(ref));
}

bool PutButtonAction(StrTable& strings, StrRef& ref, const ActRec& action) {
  // The first save takes a new slot and later ones overwrite it. When no slot can be had, ref
  // stays kNone.
  if (ref == kNone) {
    const std::optional<int> slot = strings.AddStrSlot();
    if (!slot) return false;
    ref = *slot;
  }
  return strings.SetStrEntry(ref, EncodeRecord(action));
}

}  // namespace vantrell
