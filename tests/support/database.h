// An empty, open database in a sandbox. Fill it with the builders of engine/builder.h.
#pragma once

#include <string>
#include <vector>

#include "engine/builder.h"
#include "engine/hooks.h"
#include "tests/support/sandbox.h"

namespace vantrell {

class DatabaseTest : public SandboxTest {
 protected:
  DatabaseTest();
  ~DatabaseTest() override;

  // Closes the database and opens it again, so that all that follows comes from the disk.
  void Reopen();

  const Path dataDir;
  std::vector<int> messages;  // The numbers of the messages that the engine showed.
};

// A field by its display name; a name that the category lacks fails the test.
FldNum Fld(ClassNum category, const std::string& name);
// The whole text of an item's field, or "<unreadable>".
std::string TextOf(ClassNum category, ObjNum item, const std::string& field);
// The names of a category's items in name order.
std::vector<std::string> NamesOf(ClassNum category);

}  // namespace vantrell
