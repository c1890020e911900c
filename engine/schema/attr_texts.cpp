/*
 * Keeps attribute texts in one store where a category owns kFldSlots consecutive records; the
 * store object is built anew for each call, so nothing is held in between.
 */
#include "engine/schema/attr_texts.h"

#include <array>
#include <numeric>

#include "engine/files/data_store.h"

namespace vantrell {
namespace {

DataStore ClassRes() {
  return {std::string(kClassResFile), kClassResShape};
}

// With category 2 and field 3 the record is 2 * kFldSlots + 3. Neither number is checked here.
int RecordOf(ClassNum category, FldNum field) {
  return category * kFldSlots + field;
}

}  // namespace

std::optional<std::string> ReadClassRes(ClassNum category, FldNum field) {
  return ClassRes().RecallText(RecordOf(category, field));
}

bool WriteClassRes(ClassNum category, FldNum field, std::string_view text) {
  return ClassRes().WriteText(RecordOf(category, field), text);
}

bool DeleteClassRes(ClassNum category, FldNum field) {
  return ClassRes().DeleteRec(RecordOf(category, field));
}

bool DeleteClassResAll(ClassNum category) {
  std::array<int, kFldSlots> records{};
  std::iota(records.begin(), records.end(), RecordOf(category, 0));
  return ClassRes().DeleteRecSet(records);
}

}  // namespace vantrell
