/*
 * Holds the checks that the build steps share, by which a step either succeeds or ends the
 * program. The lookups by name pass through Found, which treats kNone as an error, so their
 * callers can use the number without a test.
 */
#include "tutorial/tutorial.h"

#include <cstdlib>
#include <iostream>

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "views/store/view_directory.h"

namespace vantrell::tutorial {
namespace {

int Found(int number, std::string_view name) {
  Require(number != kNone, name);
  return number;
}

}  // namespace

void Require(bool done, std::string_view what) {
  if (done) return;
  std::cerr << "make-tutorial: error at \"" << what << "\"\n";
  // Callers' local objects are not destroyed on this way out.
  std::exit(EXIT_FAILURE);
}

ClassNum CategoryNamed(std::string_view name) {
  return Found(FindClassByName(name), name);
}

FldNum FieldNamed(ClassNum category, std::string_view name) {
  return Found(FindFldByName(category, name), name);
}

ViewNum ViewNamed(std::string_view name) {
  return Found(FindViewByName(name), name);
}

}  // namespace vantrell::tutorial
