// The input serves twice: as a code stream, and as a gathered file that is packed and restored.
// A restore may touch nothing outside its directory, and one that fails must leave that empty.
#include <unistd.h>

#include <cstdlib>

#include "exchange/pack/coder.h"
#include "exchange/pack/transfer_file.h"
#include "exchange/pack/xfr_format.h"
#include "fuzz/fresh_input.h"
#include "platform/os/file.h"
#include "platform/os/format.h"

namespace vantrell {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

Bytes PackAsBackup(ByteView gathered) {
  Bytes packed = EncodeRecord(XfrHdr{XfrHdr::Kind::kPacked, 1, uint32_t(gathered.size())});
  Packer packer;
  packer.Add(gathered, packed);
  packer.Finish(packed);

  Bytes unpacked;
  Unpacker().Add(ByteView(packed).subspan(XfrHdr::kStoredSize), unpacked);
  Require(std::ranges::equal(unpacked, gathered));
  return packed;
}

void Restore(ByteView packed) {
  os::TestSeams().skipSync = true;
  const Path root = os::TempDir() / Format("vantrell-unpack-fuzz-%d", ::getpid());
  const Path target = root / "target";
  Require(os::MakeDirectories(target) && os::ReplaceFile(root / "in.xfr", packed));
  Require(RestoreFromXfr(root / "in.xfr", target) || os::ListDirectory(target)->empty());
  Require(os::ListDirectory(root)->size() == 2);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vantrell

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrell::StartFresh();
  using namespace vantrell;
  Bytes ignored;
  Unpacker().Add({data, size}, ignored);
  Restore(PackAsBackup({data, size}));
  return 0;
}
