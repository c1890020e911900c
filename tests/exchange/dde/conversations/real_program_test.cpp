// The built program in a process of its own, with gdbus as its client.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "app/run.h"
#include "exchange/dde/conversations/conv_slot.h"
#include "platform/os/format.h"
#include "tests/dde_peers/dde_caller.h"
#include "tests/dde_peers/dde_partner.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

using testing::HasSubstr;

constexpr int kStartPatience = 60'000;

class DdeRealProgramTest : public AppTest {
 protected:
  void SetUp() override {
    Start();
    BuildClass("Books", {{"Pages", FldType::kNumber}});
    ShutdownShell();
    StartProgram();
  }

  ~DdeRealProgramTest() override { KillProgram(); }

  void StartProgram() {
    std::string program = os::ProgramFile().replace_filename("vantrell");
    char* const arguments[] = {program.data(), nullptr};
    ASSERT_EQ(::posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ), 0);
    ASSERT_TRUE(DdeCaller("System", kStartPatience).connected());
  }

  void KillProgram() {
    if (process == 0) return;
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
    process = 0;
  }

  // What gdbus prints, without the end of the line.
  static std::string Gdbus(const std::string& verb, const std::string& rest) {
    const std::string command =
        "gdbus " + verb + " -e -d org.vantrell.dde.vantrell -o /org/vantrell/Dde " + rest + " 2>&1";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    for (int c; (c = std::fgetc(output.get())) != EOF;) text += static_cast<char>(c);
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
  EXPECT_EQ(Call("Initiate ''"), "(['GetData', 'ViewData', 'System'],)");
  EXPECT_EQ(Call("Execute GetData '[AddItem(Books, Emma)][EditItem(Books, Emma, Pages, 474)]'"),
            "()");
  EXPECT_EQ(Call("Request GetData '[GetField(Books, Emma, Pages)]'"), "('474',)");
  EXPECT_EQ(Call("Request GetData '[GetField(Books, Ulysses, Pages)]'"),
            "Error: GDBus.Error:org.vantrell.Dde.Refused: 2");
  EXPECT_THAT(Call("Request Weather Today"), HasSubstr("org.vantrell.Dde.NoConversation"));

  // A Greek letter is outside our set, so not even the first group runs.
  EXPECT_THAT(Call("Execute GetData '[AddItem(Books, Kim)][AddItem(Books, \xCE\xA9)]'"),
              HasSubstr("Refused: 4"));
  // Each of these clients leaves without ending its conversation.
  for (int n = 0; n <= kMaxDdeConvs; ++n) {
    EXPECT_EQ(Call("Request GetData '[GetItemNames(Books)]'"), "('Emma',)");
  }
}

// The program dies at a moment of the seeded generator's choosing while a client adds items one
// by one. Whatever it acknowledged before it died is there when it starts again.
TEST_F(DdeRealProgramTest, KeepsEveryAcknowledgedItemThroughAKill) {
  constexpr int kRounds = 4;
  std::mt19937 random(1999);
  std::uniform_int_distribution<int> lifetime(20, 250);
  std::vector<std::string> acknowledged;
  for (int round = 0; round < kRounds; ++round) {
    if (round > 0) StartProgram();
    DdeCaller client("GetData", kStartPatience);
    ASSERT_TRUE(client.connected());
    const std::string names = client.Request("[GetItemNames(Books)]");
    for (const std::string& name : acknowledged) EXPECT_THAT(names, HasSubstr(name));

    std::thread killer([this, delay = std::chrono::milliseconds(lifetime(random))] {
      std::this_thread::sleep_for(delay);
      ::kill(process, SIGKILL);
    });
    for (int n = 0;; ++n) {
      const std::string name = Format("Book %d-%04d", round, n);  // No name holds another.
      const std::string answer = client.Execute("[AddItem(Books, " + name + ")]");
      if (answer == "no conversation") break;
      ASSERT_EQ(answer, "");
      acknowledged.push_back(name);
    }
    killer.join();
    ::waitpid(process, nullptr, 0);
    process = 0;
  }
  StartProgram();
  const std::string names = DdeCaller("GetData", kStartPatience).Request("[GetItemNames(Books)]");
  for (const std::string& name : acknowledged) EXPECT_THAT(names, HasSubstr(name));
  EXPECT_GT(acknowledged.size(), size_t{kRounds});
}

}  // namespace
}  // namespace vantrell
