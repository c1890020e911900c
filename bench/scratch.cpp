/*
 * Makes and removes the temporary folders and databases, and ends the run when a step fails. A
 * database is closed in the derived destructor, before the base class deletes its folder.
 */
#include "bench/scratch.h"

#include <cstdlib>
#include <iostream>

#include "engine/database.h"

namespace vantrell {

ScratchDir::ScratchDir() {
  std::string name = os::TempDir() / "vantrell-bench-XXXXXX";
  // mkdtemp() writes the final name over the X's in place.
  Require(::mkdtemp(name.data()) != nullptr, "making a temporary directory");
  path_ = name;
}

ScratchDir::~ScratchDir() {
  // Taking an error code keeps remove_all() from throwing out of a destructor on a file system
  // error.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ScratchDatabase::ScratchDatabase() {
  Require(CreateEmptyDatabase(path()) && OpenDatabase(path()), "creating a database");
}

ScratchDatabase::~ScratchDatabase() {
  CloseDatabase();
}

void Require(bool succeeded, std::string_view what) {
  if (succeeded) return;
  std::cerr << "vantrell-bench: " << what << " failed\n";
  std::exit(EXIT_FAILURE);
}

}  // namespace vantrell
