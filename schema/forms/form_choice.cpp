/*
 * Narrows a category's form headers to a list of candidates and one proposal, so that a caller can
 * ask the user or go ahead. For an existing item, the forms whose filter it passes come first.
 * Failing that, a form flagged as default is the only candidate, and without one every defined
 * form is.
 */
#include "schema/forms/form_choice.h"

#include "engine/query/filter.h"
#include "engine/schema/merged_map.h"
#include "schema/forms/form_file.h"

namespace vantrell {
namespace {

std::vector<FormNum> FormsWhere(const FormHeaders& headers, auto wanted) {
  std::vector<FormNum> forms;
  for (FormNum form = 0; form < kMaxForms; ++form) {
    if (headers[form].IsDefined() && wanted(headers[form])) forms.push_back(form);
  }
  return forms;
}

FormChoice Among(std::vector<FormNum> candidates) {
  const FormNum first = candidates.empty() ? kNone : candidates.front();
  return {std::move(candidates), first};
}

FormChoice DefaultOrAll(const FormHeaders& headers, LytFlag kind) {
  const auto defaults = FormsWhere(headers, [&](const LytHdr& header) { return header.Has(kind); });
  // Just the lowest flagged slot goes in, so two defaults never lead to a question.
  if (!defaults.empty()) return Among({defaults.front()});
  return Among(FormsWhere(headers, [](const LytHdr&) { return true; }));
}

}  // namespace

std::optional<FormChoice> ChooseAddForm(ClassNum category) {
  const std::optional<FormHeaders> headers = ReadFormHeaders(category);
  if (!headers) return std::nullopt;
  return DefaultOrAll(*headers, kFormAddDefault);
}

std::optional<FormChoice> ChooseDetailForm(ObjRef item) {
  const std::optional<FormHeaders> headers = ReadFormHeaders(item.category);
  if (!headers) return std::nullopt;
  FormChoice matches = Among(FormsWhere(*headers, [&](const LytHdr& header) {
    QualRec filter = header.filter;
    filter.category = item.category;  // Older files may hold another number here.
    return header.HasFilter() && TestQual(filter, item.item);
  }));
  if (matches.candidates.empty()) return DefaultOrAll(*headers, kFormDetailDefault);
  // Among() proposed the lowest slot; a match that is also the detail default replaces it. With
  // matches 2, 5 and 7 and the flag on 5, the proposal is 5.
  for (const FormNum form : matches.candidates) {
    if ((*headers)[form].Has(kFormDetailDefault)) matches.proposal = form;
  }
  return matches;
}

FormNum PickFormForObj(ObjRef item) {
  const std::optional<ObjRef> member = MergedObjToMember(item.category, item.item);
  const std::optional<FormChoice> choice = member ? ChooseDetailForm(*member) : std::nullopt;
  return choice ? choice->proposal : kNone;
}

}  // namespace vantrell
