/*
 * Starts the program with the arguments after its name, and runs the message loop only if that
 * succeeds.
 */
#include "app/run.h"
#include "platform/ui/application.h"
#include "resources/pictures/shell.h"
#include "resources/strings/common.h"

int main(int argc, char** argv) {
  using namespace vantrell;
  const ui::Application application(kStrProductName, kIconProgram);
  if (StartVantrell({argv + 1, argv + argc})) ui::RunMessageLoop();
  return 0;
}
