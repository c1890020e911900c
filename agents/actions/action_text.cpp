#include "agents/actions/action_text.h"

#include <algorithm>
#include <utility>

#include "engine/values/merge_codes.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr char kDdeSeparator = '|';
constexpr char kQuote = '"';

struct CodeMarks {
  std::string_view open;
  std::string_view close;
};
constexpr CodeMarks kCodeMarks[]{{"(%", "%)"}, {"(-", "-)"}};

// The length of the merge code that the text starts with, or 0.
size_t CodeLengthAt(std::string_view text) {
  for (const auto& [open, close] : kCodeMarks) {
    if (!text.starts_with(open)) continue;
    const size_t end = text.find(close, open.size());
    return end == text.npos ? 0 : end + close.size();
  }
  return 0;
}

bool IsWholeCode(std::string_view text) {
  const std::string trimmed = TrimSpace(text);
  return !trimmed.empty() && CodeLengthAt(trimmed) == trimmed.size();
}

}  // namespace

std::optional<std::string> ExpandCodes(ObjRef source, std::string_view text, ValueUse use) {
  MergeOptions options;
  if (use == ValueUse::kPathPart && !IsWholeCode(text)) {
    options.escape = [](std::string_view value, std::string_view) {
      return NeutralPathValue(value);
    };
  } else if (use == ValueUse::kDdeArgument) {
    options.escape = QuotedDdeValue;
  }
  const std::optional<MergedText> merged =
      ExpandMergeCodes(source.category, source.item, text, options);
  return merged ? std::optional(merged->text) : std::nullopt;
}

std::string NeutralPathValue(std::string_view value) {
  std::string neutral(value);
  std::ranges::replace(neutral, '/', '_');
  std::ranges::replace(neutral, '\\', '_');
  if (neutral == "." || neutral == "..") std::ranges::fill(neutral, '_');
  return neutral;
}

std::string QuotedDdeValue(std::string_view value, std::string_view before) {
  const bool inQuotes = std::ranges::count(before, kQuote) % 2 == 1;
  return inQuotes ? ReplaceAll(value, "\"", "\"\"") : std::string(value);
}

std::vector<std::string> SplitDdeCmds(std::string_view text) {
  std::vector<std::string> commands = Split(text, kDdeSeparator);
  std::erase_if(commands, [](const std::string& command) { return TrimSpace(command).empty(); });
  return commands;
}

std::vector<std::string> SplitActionCommand(std::string_view line) {
  std::vector<std::string> arguments;
  bool quoted = false;
  bool inArgument = false;
  while (!line.empty()) {
    const char c = line.front();
    if (IsSpace(c) && !quoted) {
      inArgument = false;
      line.remove_prefix(1);
      continue;
    }
    if (!std::exchange(inArgument, true)) arguments.emplace_back();
    const size_t code = CodeLengthAt(line);
    if (code > 0) {
      arguments.back() += line.substr(0, code);
      line.remove_prefix(code);
      continue;
    }
    if (c == kQuote) {
      quoted = !quoted;
    } else {
      arguments.back() += c;
    }
    line.remove_prefix(1);
  }
  return arguments;
}

}  // namespace vantrell
