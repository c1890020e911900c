/*
 * Sets up the application, runs the converter and turns its result into the exit code.
 */
#include "converter/window/conv_window.h"
#include "platform/ui/application.h"
#include "resources/converter/dialogs.h"

int main() {
  using namespace vantrell;
  const ui::Application application("Ostrevane", res::convert::kIcon);
  return converter::RunConverter() ? 0 : 1;
}
