#include "agents/log/agent_log.h"
#include "engine/settings/ini_files.h"
#include "platform/os/text.h"
#include "platform/ui/application.h"
#include "resources/strings/agents.h"

namespace vantrell {

void SoundRuleAlarm() {
  const std::string value = AppIni().Text(kStrKeyAlarm);
  if (StartsWithNoCase(value, kStrAlarmOff)) return;
  ui::Beep();
}

}  // namespace vantrell
