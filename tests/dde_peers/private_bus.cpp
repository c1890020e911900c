/*
 * Starts a shell under dbus-run-session, reads the address of its new bus over a socket pair and
 * puts it into the environment. The shell then becomes cat, which waits on the same socket until
 * the destructor closes this end.
 */
#include "tests/dde_peers/private_bus.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vantrell {
namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char* kCommand[] = {
    "dbus-run-session", "--", "sh", "-c", "echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat", nullptr};

void Require(bool succeeded) {
  if (succeeded) return;
  std::perror("dbus-run-session");
  std::abort();
}

}  // namespace

PrivateBus::PrivateBus() {
  int ends[2];
  // Close-on-exec leaves the child only the copies made by dup2. An inherited ends[0] would keep
  // cat from seeing end of file.
  Require(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  Require(::posix_spawnp(&process_, kCommand[0], &actions, nullptr, const_cast<char**>(kCommand),
                         environ) == 0);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  lifeline_ = ends[0];

  std::string address;
  // At end of file before any byte the address stays empty, and the check below aborts.
  for (char c; ::read(lifeline_, &c, 1) == 1 && c != '\n';) address += c;
  Require(!address.empty());
  ::setenv(kAddressVariable, address.c_str(), 1);
}

// Closing comes before the wait, since cat ends only at end of file.
PrivateBus::~PrivateBus() {
  ::setenv(kAddressVariable, "disabled:", 1);
  ::close(lifeline_);
  ::waitpid(process_, nullptr, 0);
}

}  // namespace vantrell
