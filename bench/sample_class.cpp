/*
 * Builds the sample category in the open scratch database and fills it through the engine, one
 * stored item for each row. The constructor lays out the fields in the order that the constants in
 * the header number them, and Add() writes by those numbers, so the two must change together.
 */
#include "bench/sample_class.h"

#include "engine/builder.h"
#include "engine/items/obj_store.h"

namespace vantrell {

SampleClass::SampleClass() {
  constexpr std::array kTypes{FldType::kNumber, FldType::kCurrency, FldType::kDate};
  std::vector<FldPlan> fields;
  for (int n = 0; n < kSampleTexts; ++n) {
    fields.push_back({.name = "Text " + std::to_string(n), .maxLength = kSampleTextLength});
  }
  for (int n = 0; n < kSampleNumbers; ++n) {
    // The types take turns: values 0, 3 and 6 are numbers, 1, 4 and 7 amounts, 2 and 5 dates.
    fields.push_back({"Value " + std::to_string(n), kTypes[n % kTypes.size()]});
  }
  category = BuildClass("Sample", fields);
}

void SampleClass::Add(const std::vector<SampleRow>& rows) const {
  // One buffer serves all rows; each row overwrites every field set for the one before.
  ObjBfr record = AllocFldText(category);
  for (const SampleRow& row : rows) {
    record.SetText(kNameFld, row.name);
    for (int n = 0; n < kSampleTexts; ++n) record.SetText(kFirstText + n, row.texts[n]);
    for (int n = 0; n < kSampleNumbers; ++n) record.SetValue(kFirstNumber + n, row.numbers[n]);
    Require(static_cast<bool>(StoreObjFromFldText(record)), "adding an item");
  }
}

}  // namespace vantrell
