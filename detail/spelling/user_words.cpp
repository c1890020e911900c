/*
 * Loads the user's words from a text file with one word to a line, and adds a word by writing the
 * file anew with it at the end; both start from ReadLines().
 */
#include "detail/spelling/user_words.h"

#include <algorithm>

#include "detail/spelling/spell_state.h"
#include "engine/files/data_file.h"
#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr char kEndOfText = '\x1A';

// The file up to the line that ends it, with its last line ended too.
std::optional<std::string> ReadLines() {
  // A missing file counts as an empty list, so the first word added creates it.
  if (!os::Exists(UserWordsPath())) return std::string();
  std::optional<std::string> lines = os::ReadTextFile(UserWordsPath());
  if (!lines) return std::nullopt;
  // The newline put in front lets a mark at the very start match too, and makes the index found
  // the length to keep: for "cat", a newline and the mark, it is 4.
  lines = Left(*lines, ('\n' + *lines).find(std::string{'\n', kEndOfText}));
  if (!lines->empty() && !lines->ends_with('\n')) *lines += "\r\n";
  return lines;
}

std::vector<std::string> WordsOf(std::string_view lines) {
  std::vector<std::string> words = Split(os::ToLf(lines), '\n');
  std::erase_if(
      words, [](const std::string& word) { return word.empty() || word.size() > kMaxSpellWord; });
  return words;
}

}  // namespace

Path UserWordsPath() {
  return DataFilePath(kUserDictionaryFile);
}

std::optional<std::vector<std::string>> LoadUserWords() {
  const std::optional<std::string> lines = ReadLines();
  if (!lines) return std::nullopt;
  return WordsOf(*lines);
}

bool AddUserWord(std::string_view word) {
  std::optional<std::string> lines = ReadLines();
  if (!lines) return false;
  // Case counts here: "Cat" is added beside "cat".
  if (std::ranges::count(WordsOf(*lines), word) != 0) return true;
  return os::ReplaceFile(UserWordsPath(), AsBytes(lines->append(word).append("\r\n")));
}

}  // namespace vantrell
