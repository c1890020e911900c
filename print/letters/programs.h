// The programs that show letters: the one for text, and the word processor, which is driven by DDE
// and merges formatted letters itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "print/letters/letter_job.h"

namespace vantrell {

// False after a message. `notOpened` runs when the desktop's opener ends without opening it.
bool RunTextApp(const Path& letter, std::function<void()> notOpened = {});

enum class WordProcCmd { kView, kPrint, kPrintAll, kOpenTemplate };

// All commands but kOpenTemplate give the job a new letter path. False after a message, and
// without one when the word processor lacks a setting.
bool SendLtrToWordProc(LtrJob& job, WordProcCmd command);

// Puts the paths in place of "(-Template-)" and "(-Filename-)".
std::string FillDdeCmd(std::string_view command, std::string_view templatePath,
                       std::string_view letterPath);

}  // namespace vantrell
