// The built program in a process of its own, with gdbus as its client.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <random>
#include <thread>

#include "app/run.h"
#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "exchange/dde/conversations/conv_slot.h"
#include "platform/os/format.h"
#include "tests/dde_peers/dde_caller.h"
#include "tests/dde_peers/dde_partner.h"
#include "tests/driver/app_test.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

using testing::HasSubstr;

// In milliseconds; the new process must start up and join the bus before it can answer.
constexpr int kStartPatience = 60'000;

// Prepares data in the test's own process, then hands it to a separate process that is reached
// only over the bus. The test and the program take turns with the same data and do not have it
// open together.
class DdeRealProgramTest : public AppTest {
 protected:
  void SetUp() override {
    Start();
    BuildClass("Books", {{"Pages", FldType::kNumber}});
    // The class must be stored and the data released before the program opens it.
    ShutdownShell();
    Spawn();
  }

  void Spawn() {
    std::string program = os::ProgramFile().replace_filename("vantrell");
    char* const arguments[] = {program.data(), nullptr};
    ASSERT_EQ(::posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ), 0);
    // Spawning returns before the program is ready, so a first conversation on System is used to
    // wait for it.
    ASSERT_TRUE(DdeCaller("System", kStartPatience).connected());
  }

  ~DdeRealProgramTest() override {
    // Zero means that no child is left, and kill with 0 would signal the test's whole process
    // group.
    if (process == 0) return;
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
  }

  // What gdbus prints, without the end of the line.
  static std::string Gdbus(const std::string& verb, const std::string& rest) {
    const std::string command =
        "gdbus " + verb + " -e -d org.vantrell.dde.vantrell -o /org/vantrell/Dde " + rest + " 2>&1";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    for (int c; (c = std::fgetc(output.get())) != EOF;) text += static_cast<char>(c);
    // When nothing was printed, size() - 1 wraps to the largest value and substr still gives an
    // empty text.
    return text.substr(0, text.size() - 1);
  }
  static std::string Call(const std::string& call) {
    return Gdbus("call", "-m org.vantrell.Dde." + call);
  }

  PrivateBus bus;
  pid_t process = 0;
};

TEST_F(DdeRealProgramTest, ServesAShell) {
  EXPECT_THAT(Gdbus("introspect", ""), HasSubstr("Unadvise(in  s topic"));
  // An empty topic asks for the list of topics.
  EXPECT_EQ(Call("Initiate ''"), "(['GetData', 'ViewData', 'System'],)");
  EXPECT_EQ(Call("Execute GetData '[AddItem(Books, Emma)][EditItem(Books, Emma, Pages, 474)]'"),
            "()");
  EXPECT_EQ(Call("Request GetData '[GetField(Books, Emma, Pages)]'"), "('474',)");
  EXPECT_EQ(Call("Request GetData '[GetField(Books, Ulysses, Pages)]'"),
            "Error: GDBus.Error:org.vantrell.Dde.Refused: 2");
  EXPECT_THAT(Call("Request Weather Today"), HasSubstr("org.vantrell.Dde.NoConversation"));

  // A Greek letter is outside our set, and so is a code that it leaves undefined; so not even
  // the first group runs.
  EXPECT_THAT(Call("Execute GetData '[AddItem(Books, Kim)][AddItem(Books, \xCE\xA9)]'"),
              HasSubstr("Refused: 4"));
  EXPECT_THAT(Call("Execute GetData '[AddItem(Books, Kim)][AddItem(Books, \xC2\x81)]'"),
              HasSubstr("Refused: 4"));
  // Each of these clients leaves without ending its conversation.
  for (int n = 0; n <= kMaxDdeConvs; ++n) {
    // Emma alone shows that Kim was not added by the two refused calls. The loop makes
    // kMaxDdeConvs + 1 clients, so it fails if those that left keep their places in the table.
    EXPECT_EQ(Call("Request GetData '[GetItemNames(Books)]'"), "('Emma',)");
  }
}

// The program is killed at a moment of its busiest writing, three times over.
TEST_F(DdeRealProgramTest, WhatWasAcknowledgedOutlivesAKill) {
  // The fixed seed repeats the same delays in each run, though not the exact point the program has
  // reached.
  std::mt19937 random(7);
  std::vector<std::pair<std::string, int>> acknowledged;
  for (int round = 0; round < 3; ++round) {
    if (round > 0) {
      ASSERT_NO_FATAL_FAILURE(Spawn());
    }
    DdeCaller client("GetData");
    ASSERT_TRUE(client.connected());
    // From 10 to just under 210 milliseconds.
    const auto delay = std::chrono::microseconds(10'000 + random() % 200'000);
    // The process number is copied, so the thread does not read the member.
    std::thread killer([delay, killed = process] {
      std::this_thread::sleep_for(delay);
      ::kill(killed, SIGKILL);
    });
    for (int n = 0;; ++n) {
      const std::string name = Format("Round %d, %d", round, n);
      const int pages = n % 900;  // Shown without a thousands separator.
      // The names contain a comma and must be quoted to stay one argument.
      const std::string call =
          Format("[AddItem(Books, \"%s\")][EditItem(Books, \"%s\", Pages, %d)]", name, name, pages);
      // The first failed call is taken as the kill. Its item may or may not have been stored, so
      // it is not recorded and not checked.
      if (!client.Execute(call).empty()) break;
      acknowledged.emplace_back(name, pages);
    }
    killer.join();
    ::waitpid(process, nullptr, 0);
    // The child has been waited for, so its number may be given to another process and must not be
    // killed again by the destructor.
    process = 0;
  }

  // The test's own process now opens what the killed program left behind, and each acknowledged
  // item must be there with its pages.
  Start();
  const ClassNum books = FindClassByName("Books");
  for (const auto& [name, pages] : acknowledged) {
    const ObjNum item = FindObjByName(books, name);
    ASSERT_NE(item, kNone) << name;
    EXPECT_EQ(TextOf(books, item, "Pages"), std::to_string(pages)) << name;
  }
}

}  // namespace
}  // namespace vantrell
