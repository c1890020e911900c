// Shows an import or an export in its progress dialog, and its messages and questions in boxes.
#pragma once

#include "exchange/impexp/run_monitor.h"
#include "exchange/job_dialog.h"

namespace vantrell {

class JobMonitor : public RunMonitor {
 public:
  explicit JobMonitor(Job& job) : job_(job) {}

  void ShowState(const String& state) override { job_.ShowState(state); }
  void ShowSize(int64_t size) override;
  bool Step(int64_t done, int64_t total) override { return job_.Step(done, total); }
  void Report(const Notice& notice) override;
  bool Confirm(const Question& question, std::string_view argument) override;
  Reply AskAboutItem(const Question& question, std::string_view name) override;

 private:
  Job& job_;
};

}  // namespace vantrell
