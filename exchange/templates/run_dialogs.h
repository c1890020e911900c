// Asks for the file of an import or an export, and runs it in its progress dialog.
#pragma once

#include "engine/records/qual_rec.h"
#include "exchange/impexp/imp_tmpl.h"

namespace vantrell {

void RunImportDlg(const ImpTmpl& tmpl);
void RunExportDlg(const ImpTmpl& tmpl, const QualRec& filter);

// What a chooser shows of the files of a format.
std::string_view FileFilterOf(FileFormat format);

}  // namespace vantrell
