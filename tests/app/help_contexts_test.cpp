// The user's guide answers every dialog, every question and every command. Dialog templates and
// questions are found in the resource headers themselves, so that a new one cannot be forgotten.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/os/path.h"
#include "resources/menus.h"
#include "shell/help.h"
#include "shell/help_file.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

// The resource headers as one line, as a definition may be broken anywhere.
std::string ResourceHeaders() {
  // The files are joined with nothing between them and in no fixed order, so a pattern may rely
  // only on text within one definition.
  std::string all;
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(VANTRELL_SOURCE_DIR) / "resources")) {
    // Only a header lying directly in a folder named converter is passed over; one in a folder
    // below that would still be read.
    if (entry.path().extension() != ".h" || entry.path().parent_path().filename() == "converter") {
      continue;
    }
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    all += text.str();
  }
  // Each run of blanks and line ends becomes one space, so the patterns need only an optional
  // space wherever a definition may be broken.
  return std::regex_replace(all, std::regex("\\s+"), " ");
}

// Maps each help context to words that name its owner in a failure. The passes write into one map,
// so a context that several owners share is checked once, under the last of them.
std::map<int, std::string> ContextsOfResources() {
  const std::string headers = ResourceHeaders();
  std::map<std::string, int> constants;
  // A sregex_iterator keeps a pointer to its pattern and iterators into the text, so both must be
  // named variables that outlive the loop.
  const std::regex constant("constexpr int (k\\w+) = (\\d+);");
  for (std::sregex_iterator it(headers.begin(), headers.end(), constant), end; it != end; ++it) {
    constants[(*it)[1]] = std::stoi((*it)[2]);
  }
  // A question gives its context as digits or as a constant's name. A name that the pass above did
  // not collect makes at() throw, which fails the test instead of dropping the question.
  const auto number = [&](const std::string& word) {
    return std::isdigit(static_cast<unsigned char>(word[0])) ? std::stoi(word) : constants.at(word);
  };

  std::map<int, std::string> contexts;
  const std::regex dialog("DialogTemplate (k\\w+) ?\\{ ?(\\d+), ?\"([^\"]*)\"");
  for (std::sregex_iterator it(headers.begin(), headers.end(), dialog), end; it != end; ++it) {
    contexts[std::stoi((*it)[2])] = "the dialog " + (*it)[1].str() + " \"" + (*it)[3].str() + "\"";
  }
  // The first number of a question is skipped; the second value is the context.
  const std::regex question("Question (k\\w+) ?\\{ ?\\d+, ?(\\w+),");
  for (std::sregex_iterator it(headers.begin(), headers.end(), question), end; it != end; ++it) {
    contexts[number((*it)[2])] = "the question " + (*it)[1].str();
  }
  for (const auto& [name, value] : constants) {
    if (name.find("Help") != std::string::npos) contexts[value] = "the boxes of " + name;
  }
  return contexts;
}

// Only the leaves of the menu tree are commands: an entry with items is descended into, and one
// with neither items nor a command id adds nothing.
void AddCommands(const std::vector<res::MenuEntry>& menu, std::map<int, std::string>& contexts) {
  for (const res::MenuEntry& entry : menu) {
    if (!entry.items.empty()) {
      AddCommands(entry.items, contexts);
    } else if (entry.command.id != 0) {
      contexts[HelpContextOf(entry.command.id)] =
          "the command \"" + std::string(entry.command.text) + "\"";
    }
  }
}

TEST(HelpContextsTest, EveryDialogQuestionCommandAndLinkLeadsToOneTopic) {
  std::map<int, std::string> contexts = ContextsOfResources();
  // If the patterns stopped matching the headers, the checks below would pass with nothing to
  // check.
  ASSERT_GT(contexts.size(), 100);
  AddCommands(res::kMenuBar, contexts);
  AddCommands(res::kSystemMenu, contexts);
  // Each view, agent and window of a menu shares the topic of its kind.
  for (const CommandId id :
       {kCmdRun.id, kCmdDiagDump.id, kCmdFirstView + 1, kCmdFirstAgent + 1, kCmdFirstWindow + 1}) {
    contexts[HelpContextOf(id)] = "the command " + std::to_string(id);
  }

  const std::optional<std::string> guide = os::ReadTextFile(os::ShareDir() / kHelpFileName);
  ASSERT_TRUE(guide);
  const HelpFile help = ParseHelpFile(*guide);
  for (const auto& [context, what] : contexts) {
    EXPECT_TRUE(help.topicOfContext.contains(context))
        << context << ", " << what << ", has no topic";
  }

  // A context named by two topics would quietly lead to the later one.
  std::map<int, int> named;
  // From "contexts: 7 1649" the group holds both numbers, and the stream below reads them one by
  // one until it runs out.
  const std::regex mark("<!-- contexts:([ 0-9]*)-->");
  for (std::sregex_iterator it(guide->begin(), guide->end(), mark), end; it != end; ++it) {
    std::istringstream numbers((*it)[1].str());
    for (int context = 0; numbers >> context;) {
      EXPECT_EQ(++named[context], 1) << context << " leads to two topics";
    }
  }
  // Equal counts show that this pattern and ParseHelpFile found equally many contexts.
  EXPECT_EQ(named.size(), help.topicOfContext.size());

  // Gives an empty title for a context without a topic, so that the comparison fails instead of
  // indexing with a missing entry.
  const auto topicOf = [&](CommandId id) {
    const auto found = help.topicOfContext.find(HelpContextOf(id));
    return found == help.topicOfContext.end() ? "" : help.topics[found->second].title;
  };
  EXPECT_EQ(topicOf(kCmdFirstAgent + 1), "Agents");
  EXPECT_EQ(topicOf(kCmdFirstWindow + 1), "Arranging windows");

  // A topic of a message names one that is shown in a box.
  const std::string headers = ResourceHeaders();
  std::set<int> messages;
  const std::regex message("Message k\\w+ ?\\{ ?(\\d+),");
  for (std::sregex_iterator it(headers.begin(), headers.end(), message), end; it != end; ++it) {
    messages.insert(std::stoi((*it)[1]));
  }
  // Guards the message pattern as the count of contexts does the others.
  ASSERT_GT(messages.size(), 200);
  EXPECT_FALSE(help.topicOfMessage.empty());
  for (const auto& [number, topic] : help.topicOfMessage) {
    EXPECT_TRUE(messages.contains(number))
        << "the topic \"" << help.topics[topic].title << "\" names no message " << number;
  }

  // Takes the anchor out of a link such as "[Printing](#printing)", here "printing", which must
  // equal a topic's anchor exactly.
  const std::regex link("\\]\\(#([^)]*)\\)");
  for (std::sregex_iterator it(guide->begin(), guide->end(), link), end; it != end; ++it) {
    EXPECT_TRUE(std::ranges::any_of(
        help.topics, [&](const ui::HelpTopic& topic) { return topic.anchor == (*it)[1].str(); }))
        << "a link to #" << (*it)[1] << " leads nowhere";
  }
}

}  // namespace
}  // namespace vantrell
