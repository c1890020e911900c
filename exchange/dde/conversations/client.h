// What letters, agents and fields ask of other applications by DDE.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/values/cell_value.h"
#include "exchange/dde/conversations/client_conv.h"
#include "platform/os/path.h"

namespace vantrell {

// Whether a text can stand between the quotes of a command without being able to end them.
bool IsDdeQuotable(std::string_view text);

enum class DdeSendResult {
  kSent,
  kNotStarted,  // `startProgram` failed; nothing was shown here.
  kFailed,      // The user has been told.
};

// Opens a conversation and sends the commands in order; it ends by itself when all are answered.
// If nobody takes the topic and `startProgram` is given, that is called and the application gets
// some seconds to appear. Meanwhile the message loop runs, without the user's input.
DdeSendResult DdeSendCommands(const DdeAddress& address, const std::vector<std::string>& commands,
                              const std::function<bool()>& startProgram = {});

// Has the running word processor open a document. False when it is not running or cannot be given
// this path, so that the caller starts it instead; true also after a message.
bool OpenInWordProcessor(const Path& document);

// Fetches a cell from the spreadsheet, starting that and opening the workbook if need be, and
// leaving both as they were. Unless this gives false, `notify` later hears kData, kNotText or
// kFailed. Cells are fetched one after another.
bool DdeOpenWorkbook(const CellValue& cell, DdeClientConv::Notify notify);

}  // namespace vantrell
