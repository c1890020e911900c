// import.mlw: the templates of the open database, known by their record numbers.
#pragma once

#include <optional>
#include <vector>

#include "exchange/impexp/imp_tmpl.h"

namespace vantrell {

inline constexpr int kMaxImpTpls = 100;

struct StoredImpTpl {
  int record;
  ImpTmpl tmpl;
};

// The live templates in record order, of every category or of one.
std::vector<StoredImpTpl> ListImpTpls(ClassNum category = kNone);
std::optional<ImpTmpl> ReadImpTpl(int record);
int FindImpTpl(std::string_view name);  // The exact name; kNone when there is none.

enum class NewImpTplResult { kSaved, kFailed, kFull, kNameTaken };

[[nodiscard]] NewImpTplResult SaveNewImpTpl(const ImpTmpl& tmpl);
[[nodiscard]] bool SaveImpTpl(int record, const ImpTmpl& tmpl);
[[nodiscard]] bool DeleteImpTpl(int record);

}  // namespace vantrell
