#include "print/letters/programs.h"

#include "exchange/dde/conversations/client.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "print/letters/store/settings.h"
#include "resources/messages/dde.h"
#include "resources/messages/letters.h"
#include "shell/messages.h"
#include "shell/programs.h"

namespace vantrell {
namespace {

constexpr std::string_view kPlaceholderOpen = "(-";
constexpr std::string_view kPlaceholderClose = "-)";
constexpr char kCommandSeparator = '|';

// A setting that names no program as a whole may be one with options.
os::Arguments CommandOf(const Path& program) {
  if (os::FindProgram(program) || os::Exists(program)) return {program.native()};
  return os::SplitCommandLine(program.native());
}

const std::string& CommandTemplate(const WordProcPref& wordProc, WordProcCmd command) {
  switch (command) {
    case WordProcCmd::kView: return wordProc.ddeView;
    case WordProcCmd::kPrint: return wordProc.ddePrint;
    case WordProcCmd::kPrintAll: return wordProc.ddePrintAll;
    default: return wordProc.ddeOpenTemplate;
  }
}

// Nothing for a path that would be misspelled in a command, or could break out of its quotes.
std::optional<std::string> QuotablePath(const Path& path) {
  const os::Converted text = os::Utf8ToAnsi(path.native());
  return text.exact && IsDdeQuotable(text.text) ? std::optional(text.text) : std::nullopt;
}

// The name in the placeholder that the text begins with, if it does.
std::optional<std::string_view> PlaceholderAt(std::string_view text) {
  const size_t close = text.find(kPlaceholderClose, kPlaceholderOpen.size());
  if (!text.starts_with(kPlaceholderOpen) || close == text.npos) return std::nullopt;
  return text.substr(kPlaceholderOpen.size(), close - kPlaceholderOpen.size());
}

bool SendCommands(const WordProcPref& wordProc, const std::string& commands, const LtrJob& job) {
  const std::optional<std::string> templatePath = QuotablePath(LtrTmplPath(job.tmpl.fileName));
  const std::optional<std::string> letterPath = QuotablePath(job.letterPath);
  if (!templatePath || !letterPath) {
    ShowPimMsg(kMsgDdeCannotExecute);
    return false;
  }
  // Split first: a separator in a path must not start a command.
  std::vector<std::string> parts = Split(commands, kCommandSeparator);
  std::erase(parts, "");
  for (std::string& part : parts) part = FillDdeCmd(part, *templatePath, *letterPath);
  return DdeSendCommands({wordProc.ddeAppName, wordProc.ddeTopicName}, parts, [&] {
           return RunProgram(CommandOf(wordProc.app));
         }) == DdeSendResult::kSent;
}

}  // namespace

bool RunTextApp(const Path& letter, std::function<void()> notOpened) {
  os::Arguments command = CommandOf(ReadLtrPrefs().textApp);
  if (command.empty()) command.emplace_back();  // The letter must never be taken for the program.
  command.push_back(letter.native());
  return RunProgram(command, false, {}, std::move(notOpened));
}

std::string FillDdeCmd(std::string_view command, std::string_view templatePath,
                       std::string_view letterPath) {
  std::string filled;
  while (!command.empty()) {
    const std::optional<std::string_view> name = PlaceholderAt(command);
    const bool isTemplate = name && StartsWithNoCase("Template", *name);
    if (isTemplate || (name && StartsWithNoCase("Filename", *name))) {
      filled += isTemplate ? templatePath : letterPath;
      command.remove_prefix(kPlaceholderOpen.size() + name->size() + kPlaceholderClose.size());
    } else {
      // Any other bracket takes the character after it along.
      const std::string_view plain = command.substr(0, command.starts_with('(') ? 2 : 1);
      filled += plain;
      command.remove_prefix(plain.size());
    }
  }
  return filled;
}

bool SendLtrToWordProc(LtrJob& job, WordProcCmd command) {
  const WordProcPref wordProc = SelectedWordProc();
  const std::string& commands = CommandTemplate(wordProc, command);
  if (commands.empty() || wordProc.ddeAppName.empty() || wordProc.app.empty() ||
      wordProc.ddeTopicName.empty()) {
    return false;
  }
  if (command == WordProcCmd::kOpenTemplate) return SendCommands(wordProc, commands, job);

  std::optional<Path> letter;
  if (const std::optional<os::File> created = CreateLtrFile(job.Place(), wordProc.ext)) {
    letter = created->path();
  }
  if (!letter) {
    ShowPimMsg(kMsgCannotSaveLetter);
    return false;
  }
  job.letterPath = *letter;
  // The word processor makes a logged letter itself; a temporary one must stay ours and private.
  if (job.log) os::RemoveFile(*letter);
  if (SendCommands(wordProc, commands, job)) return true;
  if (!job.log) os::RemoveFile(*letter);
  return false;
}

}  // namespace vantrell
