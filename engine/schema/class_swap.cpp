#include "engine/schema/class_swap.h"

#include "engine/files/data_file.h"

namespace vantrell {
namespace {

// Work files are numbered by category: items from 0, long texts from 100, objects.pim from here.
constexpr int kClassWorkBase = 200;

// Only this module makes these files, so they need no search without regard to case.
Path ItemWorkFile(ClassNum category) {
  return DataDir / EdtFileName(category);
}

Path ClassWorkFile(ClassNum category) {
  return DataDir / EdtFileName(kClassWorkBase + category);
}

// The item work file goes last, for without it the other would look due.
bool UndoSwap(ClassNum category) {
  return os::RemoveFile(ClassWorkFile(category)) && os::RemoveFile(ItemWorkFile(category));
}

bool FinishSwap(ClassNum category) {
  if (!os::Exists(ClassWorkFile(category))) return true;
  if (os::Exists(ItemWorkFile(category))) return UndoSwap(category);
  return os::RenameFile(ClassWorkFile(category), DataFilePath(kClassFile));
}

}  // namespace

bool BeginClassSwap(ClassNum category, ByteView classFile, ByteView itemFile) {
  if (os::ReplaceFile(ItemWorkFile(category), itemFile) &&
      os::ReplaceFile(ClassWorkFile(category), classFile) &&
      os::RenameFile(ItemWorkFile(category), DataFilePath(DtlFileName(category)))) {
    return true;
  }
  UndoSwap(category);
  return false;
}

bool FinishClassSwaps() {
  if (DataDir.empty()) return false;
  for (ClassNum category = 0; category < kMaxClasses; ++category) {
    if (!FinishSwap(category)) return false;
  }
  return true;
}

}  // namespace vantrell
