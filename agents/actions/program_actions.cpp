// The Application Launch and Send DDE actions. A command is split before its codes are expanded,
// so that a field's value is always one argument, or a part of one command.
#include "agents/actions/action_call.h"
#include "agents/actions/action_source.h"
#include "agents/log/agent_log.h"
#include "exchange/dde/conversations/client.h"
#include "platform/os/code_page.h"
#include "platform/os/program.h"
#include "platform/os/text.h"
#include "resources/messages/dde.h"
#include "resources/messages/shell.h"
#include "resources/strings/agent_actions.h"
#include "shell/messages.h"
#include "shell/programs.h"

namespace vantrell {
namespace {

// Runs the two actions that reach another program: starting one from a command line, and sending
// DDE commands to one. Both split the stored text first and give the pieces to ExpandParts, which
// expands them one by one and stops at the first that is refused. The launch then passes the
// pieces on as an argument list, and the DDE action as separate commands, after its three single
// texts have been expanded as wholes. Anything short of a started program or sent commands ends as
// kFailed.
size_t JoinedSize(const std::vector<std::string>& parts) {
  size_t size = parts.empty() ? 0 : parts.size() - 1;
  for (const std::string& part : parts) size += part.size();
  return size;
}

// Each part with its codes expanded; nothing when one was refused, or all together pass the
// limit. The first part is a program when `firstUse` says so.
std::optional<std::vector<std::string>> ExpandParts(const ActionCall& call,
                                                    const std::vector<std::string>& parts,
                                                    size_t maxLength, ValueUse firstUse,
                                                    ValueUse use, std::string_view whole) {
  const ObjRef source = GetActionObj(call.action, call.context);
  std::vector<std::string> expanded;
  for (const std::string& part : parts) {
    // The list is empty just for the first part. A part that expands to empty text is still
    // pushed, so the second part can't be taken for the first.
    const ValueUse partUse = expanded.empty() ? firstUse : use;
    std::optional<std::string> text =
        ExpandActionText(call, source, part, maxLength, partUse, CutText::kRefused);
    if (!text) return std::nullopt;
    expanded.push_back(std::move(*text));
  }
  // Each part has passed the limit alone, so the sum is tested here, with one separator between
  // neighbours. With a limit of 10, parts of 6 and 4 make 6 + 4 + 1 = 11 and are refused.
  if (JoinedSize(expanded) > maxLength) {
    LogRuleMsgStr(call.agent, kStrLogTextTooLong, whole);
    return std::nullopt;
  }
  return expanded;
}

// Parts and arguments stay one to one, so a part with spaces in it remains a single argument.
os::Arguments HostArguments(const std::vector<std::string>& parts) {
  os::Arguments arguments;
  for (const std::string& part : parts) arguments.push_back(os::AnsiToUtf8(part));
  return arguments;
}

// For messages only: the parts aren't quoted, so a space inside one looks like a space between
// two. Don't start a program from this line.
std::string JoinCommand(const std::vector<std::string>& parts) {
  std::string line;
  for (const std::string& part : parts) line += (line.empty() ? "" : " ") + part;
  return line;
}

}  // namespace

ActionResult DoApplicationLaunch(const ActionCall& call) {
  const auto& act = std::get<ApplicationLaunchAct>(call.action.data);
  const std::string line = call.Text(act.commandLine);
  const std::optional<std::vector<std::string>> command =
      ExpandParts(call, SplitActionCommand(line), ApplicationLaunchAct::kMaxCommandLine,
                  ValueUse::kPathPart, ValueUse::kText, line);
  // ExpandParts has logged the reason by now, so no message is shown as well.
  if (!command) return ActionResult::kFailed;
  const std::string shown = JoinCommand(*command);
  // A command without parts is reported as kNotFound and StartProgram isn't called, as there is no
  // program to name.
  const os::Arguments arguments = HostArguments(*command);
  // The window mode is kept, but the desktop decides how a program's window is shown.
  const os::Launch launch = command->empty()
                                ? os::Launch::kNotFound
                                : os::StartProgram(arguments, {}, TellOpenerEnd(arguments));
  if (launch == os::Launch::kStarted) return ActionResult::kDone;
  ShowPimMsg(ProgramFailureMsg(launch), shown);
  return ActionResult::kFailed;
}

ActionResult DoSendDde(const ActionCall& call) {
  const auto& act = std::get<SendDdeAct>(call.action.data);
  const ObjRef source = GetActionObj(call.action, call.context);
  const auto expand = [&](StrRef ref, size_t maxLength, ValueUse use) {
    return ExpandActionText(call, source, call.Text(ref), maxLength, use, CutText::kRefused);
  };
  const std::optional<std::string> program =
      expand(act.program, SendDdeAct::kMaxProgram, ValueUse::kPathPart);
  const std::optional<std::string> application =
      expand(act.application, SendDdeAct::kMaxApplication, ValueUse::kText);
  const std::optional<std::string> topic =
      expand(act.topic, SendDdeAct::kMaxTopic, ValueUse::kText);
  const std::string execute = call.Text(act.commands);
  const std::optional<std::vector<std::string>> commands =
      ExpandParts(call, SplitDdeCmds(execute), SendDdeAct::kMaxCommands, ValueUse::kDdeArgument,
                  ValueUse::kDdeArgument, execute);
  // All four texts are expanded before the first test, so one run logs a line for each text that
  // fails.
  if (!program || !application || !topic || !commands) return ActionResult::kFailed;
  // A text that isn't empty may still name no file, such as a path that ends in a separator.
  if (os::PathFromText(*program).filename().empty()) {
    LogRuleMsg(call.agent, kStrLogNoProgram);
    return ActionResult::kFailed;
  }

  // The lambda holds `program` and `call` by reference, so it must not be kept beyond this call.
  // Without runIfNecessary an empty std::function is passed in its place, which has to be tested
  // before it is called.
  const auto startProgram = [&] {
    if (os::StartProgram({os::AnsiToUtf8(*program)}) == os::Launch::kStarted) return true;
    LogRuleMsgStr(call.agent, kStrLogCannotLaunch, *program);
    return false;
  };
  const DdeSendResult sent =
      DdeSendCommands({*application, *topic}, *commands,
                      act.runIfNecessary ? startProgram : std::function<bool()>());
  if (sent == DdeSendResult::kNotStarted) ShowPimMsg(kMsgDdeNoPartner, *application);
  return sent == DdeSendResult::kSent ? ActionResult::kDone : ActionResult::kFailed;
}

}  // namespace vantrell
