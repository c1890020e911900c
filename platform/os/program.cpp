/*
 * Starts programs as detached children and keeps each in a list until waitpid() has collected it.
 * StartProgram() finds the executable and hands it to Spawn(), which adds the entry;
 * CollectEndedPrograms() takes ended entries out and passes on their exit codes, so it must be
 * called from time to time for a listener to hear anything.
 */
#include "platform/os/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/os/program_state.h"
#include "platform/os/scope_exit.h"
#include "platform/os/text.h"

namespace vantrell::os {
namespace {

constexpr char kDocumentOpener[] = "xdg-open";
constexpr int kSignalled = 128;

struct StartedProgram {
  pid_t child;
  ProgramEnded ended;  // May be empty.
};

// Programs we have started and that have not been collected yet.
std::vector<StartedProgram> started;

// Collects those that have ended, and gives the calls that are owed for them.
std::vector<std::function<void()>> TakeEnded() {
  // The calls are gathered and made only after the list is settled, because a listener may start
  // another program and so add to the list.
  std::vector<std::function<void()>> owed;
  std::erase_if(started, [&](const StartedProgram& program) {
    int status = 0;
    if (::waitpid(program.child, &status, WNOHANG) == 0) return false;
    // An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
    const int code = WIFEXITED(status)     ? WEXITSTATUS(status)
                     : WIFSIGNALED(status) ? kSignalled + WTERMSIG(status)
                                           : kSignalled;
    if (program.ended) owed.push_back([ended = program.ended, code] { ended(code); });
    return true;
  });
  return owed;
}

// After a reset the programs go on, but their ends are told to no one.
const StateReset reset([] {
  // The entries stay in the list, since their children must still be collected.
  TestLauncher() = nullptr;
  for (StartedProgram& program : started) program.ended = nullptr;
});

bool Spawn(const Path& program, Arguments arguments, const Path& workingDir, ProgramEnded ended) {
  // Those whose end someone waits for are left to CollectEndedPrograms().
  std::erase_if(started, [](const StartedProgram& program) {
    return !program.ended && ::waitpid(program.child, nullptr, WNOHANG) != 0;
  });

  std::vector<char*> argv;
  // argv points into this function's own copy of the arguments, which must stay unchanged until
  // the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // The child gets a session of its own, away from our terminal's signals, and reads its input
  // from /dev/null.
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  ::posix_spawnattr_init(&attributes);
  ::posix_spawn_file_actions_init(&actions);
  const ScopeExit destroy([&] {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
  });
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Only the child changes directory. It does so before the program is executed, so a relative
  // program path would be looked for there; FindProgram() gives absolute ones.
  if (!workingDir.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());

  pid_t child = 0;
  if (::posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ) != 0) {
    return false;
  }
  started.push_back({child, std::move(ended)});
  return true;
}

}  // namespace

Arguments SplitCommandLine(std::string_view line) {
  Arguments arguments;
  bool quoted = false;
  bool inArgument = false;
  for (const char c : line) {
    if (IsSpace(c) && !quoted) {
      inArgument = false;
      continue;
    }
    // An argument begins at its first character, even a quote, so "" gives an empty argument and
    // a"b c"d gives the single argument ab cd. A quote left open runs to the end of the line.
    if (!std::exchange(inArgument, true)) arguments.emplace_back();
    if (c == '"') {
      quoted = !quoted;
    } else {
      arguments.back() += c;
    }
  }
  return arguments;
}

std::optional<Path> FindProgram(const Path& name) {
  if (name.has_parent_path()) {
    return IsExecutable(name) ? std::optional(AbsolutePath(name)) : std::nullopt;
  }
  const char* searchPath = std::getenv("PATH");
  for (const std::string& directory : Split(searchPath ? searchPath : "/usr/bin:/bin", ':')) {
    // Relative and empty entries of PATH are passed over, so the current directory is not searched
    // through them.
    if (directory.starts_with('/') && IsExecutable(directory / name)) return directory / name;
  }
  return std::nullopt;
}

Launch StartProgram(const Arguments& arguments, const Path& workingDir, ProgramEnded ended) {
  if (arguments.empty()) return Launch::kNotFound;
  // The launcher can count on at least one argument; `ended` is not called on this path.
  if (TestLauncher()) return TestLauncher()(arguments);
  const Path name = arguments.front();
  const std::optional<Path> program = FindProgram(name);
  if (!program) {
    return name.has_parent_path() && Exists(name) ? Launch::kNotExecutable : Launch::kNotFound;
  }
  return Spawn(*program, arguments, workingDir, std::move(ended)) ? Launch::kStarted
                                                                  : Launch::kFailed;
}

Launch OpenDocument(const Path& document, ProgramEnded ended) {
  // An absolute path starts with a slash, so a document named like an option is not taken for one.
  return StartProgram({kDocumentOpener, AbsolutePath(document)}, {}, std::move(ended));
}

bool IsDocumentOpener(const Path& program) {
  return program.filename() == kDocumentOpener;
}

void CollectEndedPrograms() {
  for (const std::function<void()>& call : TakeEnded()) call();
}

std::function<Launch(const Arguments&)>& TestLauncher() {
  static std::function<Launch(const Arguments&)> launcher;
  return launcher;
}

std::optional<File> TakeInstanceLock() {
  if (!MakeDirectories(ConfigDir())) return std::nullopt;
  std::optional<File> lock = File::Open(ConfigDir() / "instance.lock", OpenMode::kUpdateOrCreate);
  return lock && lock->TryLock() ? std::move(lock) : std::nullopt;
}

}  // namespace vantrell::os
