// Runs a fuzz target over the files given and over the files in the directories given, without
// libFuzzer, so that every build replays the cases kept in fuzz/corpus/. A case that breaks its
// target stops the program, and the last name written is that case's. Whatever the target leaves
// in the temporary directory goes with a directory of this run's own.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CasesOf(const fs::path& path) {
  if (!fs::is_directory(path)) return {path};
  std::vector<fs::path> cases;
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
    if (entry.is_regular_file()) cases.push_back(entry.path());
  }
  std::ranges::sort(cases);
  return cases;
}

std::vector<uint8_t> Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(EXIT_FAILURE);
  }
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> cases;
  for (int n = 1; n < argc; ++n) std::ranges::copy(CasesOf(argv[n]), std::back_inserter(cases));
  if (cases.empty()) {
    std::fprintf(stderr, "usage: %s <case or directory of cases>...\n", argv[0]);
    return EXIT_FAILURE;
  }

  std::string temp = (fs::temp_directory_path() / "vantrell-replay-XXXXXX").string();
  if (::mkdtemp(temp.data()) == nullptr) return EXIT_FAILURE;
  ::setenv("TMPDIR", temp.c_str(), 1);
  for (const fs::path& path : cases) {
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);
    const std::vector<uint8_t> data = Contents(path);
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  std::error_code ignored;
  fs::remove_all(temp, ignored);
  std::printf("%zu cases replayed\n", cases.size());
  return EXIT_SUCCESS;
}
