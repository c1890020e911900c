/*
 * Gives each test a new database on disk with default preferences and hooks, and records the
 * numbers of the engine's messages instead of showing them. The helpers look up fields and items
 * by name for the tests' comparisons.
 */
#include "tests/support/database.h"

#include "engine/database.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/fields.h"
#include "engine/settings/prefs.h"

namespace vantrell {

DatabaseTest::DatabaseTest() : dataDir(MakeDir("data")) {
  Prefs = {};
  engineHooks = {};
  engineHooks.showMessage = [this](const Message& message, const std::string&) {
    messages.push_back(message.number);
  };
  EXPECT_TRUE(CreateEmptyDatabase(dataDir) && OpenDatabase(dataDir));
}

DatabaseTest::~DatabaseTest() {
  // Closed while the hook is still set, so a message shown on closing is recorded; the hook is
  // then dropped because it holds this object's address.
  CloseDatabase();
  engineHooks = {};
}

void DatabaseTest::Reopen() {
  ASSERT_TRUE(OpenDatabase(dataDir));
}

FldNum Fld(ClassNum category, const std::string& name) {
  const FldNum field = FindFldByName(category, name);
  EXPECT_NE(field, kNone) << "no field " << name;
  return field;
}

std::string TextOf(ClassNum category, ObjNum item, const std::string& field) {
  return GetObjFldPlainText(category, item, Fld(category, field)).value_or("<unreadable>");
}

std::vector<std::string> NamesOf(ClassNum category) {
  std::vector<std::string> names;
  for (ObjNum item : GetObjsInOrder(category)) names.push_back(GetObjName(category, item));
  return names;
}

}  // namespace vantrell
