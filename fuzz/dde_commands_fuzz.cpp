// The input is a string of DDE command groups. Whatever parses must parse the same after it has
// been written out again with every argument in quotes.
#include <cstdlib>

#include "exchange/dde/topics/command_syntax.h"
#include "fuzz/fresh_input.h"
#include "platform/os/bytes.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

std::string Written(const DdeGroup& group) {
  std::string text = "[" + std::string(group.name) + "(";
  for (const std::string_view& argument : group.arguments) {
    if (&argument != &group.arguments.front()) text += ',';
    text += '"' + ReplaceAll(DdeUnquoteArg(argument), "\"", "\"\"") + '"';
  }
  return text + ")]";
}

}  // namespace
}  // namespace vantrell

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrell::StartFresh();
  using namespace vantrell;
  std::string_view rest = AsText({data, size});
  while (const std::optional<DdeGroup> group = DdeParseGroup(rest)) {
    const std::string written = Written(*group);
    std::string_view again = written;
    const std::optional<DdeGroup> reread = DdeParseGroup(again);
    if (!reread || !again.empty() || Written(*reread) != written) std::abort();
  }
  return 0;
}
