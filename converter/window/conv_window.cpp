/*
 * Runs the converter's dialog, from the choice of a source directory to the end of a conversion.
 * Convert() gathers a request and calls RunConversion(), which works back through ConvHost to show
 * status, ask questions and pump messages. Clicks during a conversion therefore arrive inside
 * PumpConvMsgs(); they change state_, and the result of the pump tells the work whether to go on.
 * Locks held in local variables keep other programs out while the work lasts.
 */
#include "converter/window/conv_window.h"

#include "converter/core/driver.h"
#include "converter/core/pred_dirs.h"
#include "converter/window/animation.h"
#include "converter/window/boxes.h"
#include "converter/window/select_dir_dialog.h"
#include "platform/os/code_page.h"
#include "platform/os/program.h"
#include "resources/converter/dialogs.h"

namespace vantrell::converter {
namespace {

using namespace res::convert;

std::optional<os::File> ShutOutOtherConverters() {
  std::optional<os::File> lock;
  if (os::MakeDirectories(os::ConfigDir())) {
    lock = os::File::Open(os::ConfigDir() / "converter.lock", os::OpenMode::kUpdateOrCreate);
  }
  // A directory that cannot be made, a file that does not open and a lock held elsewhere all end
  // in the same message.
  if (lock && lock->TryLock()) return lock;
  ShowConvMsg(kStrAlreadyRunning);
  return std::nullopt;
}

// While it is held, Vantrell cannot start.
std::optional<os::File> ShutOutVantrell() {
  std::optional<os::File> lock = os::TakeInstanceLock();
  if (!lock) ShowConvMsg(kStrCloseVantrell);
  return lock;
}

class ConvWindow : public ConvHost {
 public:
  ConvWindow() {
    FillDirList();
    // Dropping the selection makes GatherRequest() take the name from the path in the edit rather
    // than from the entry chosen before.
    dlg_.On(kSourceDir, [this] { dlg_.List(kDirList).Select(-1); });
    dlg_.On(kDirList, [this] { ShowSelectedDir(); });
    dlg_.OnDoubleClick(kDirList, [this] { Convert(); });
    dlg_.On(kOk, [this] { Convert(); });
    dlg_.On(kCancel, [this] { Stop(AfterStop::kStay); });
    dlg_.OnCloseBox([this] { Stop(AfterStop::kClose); });
    dlg_.Focus(dirs_.empty() ? kSourceDir : kDirList);
  }

  void Run() { dlg_.Run(); }

  void ShowStatus(std::string_view text) override {
    dlg_.Label(kStatus).SetText(TrimTrailingSpace(text));
  }
  void ShowWarning(std::string_view text) override { ShowConvMsg(text); }
  bool PumpConvMsgs() override {
    ui::PumpMessages();
    // Read after the pump, since a message just handled may have led to Stop().
    return state_ == State::kRunning;
  }
  bool AskRepairPredData() override { return AskConv(kStrAskRepair); }
  bool AskRetryDiskFull() override {
    return AskConv(kStrAskDiskFull, kStrRetryButton, kStrCancelButton);
  }

 private:
  enum class State { kIdle, kRunning, kCancelled };
  // The order counts: Stop() keeps the greater value, so kClose must stay the last.
  enum class AfterStop { kStay, kClose };

  void FillDirList() {
    const ui::List list = dlg_.List(kDirList);
    // Each entry carries its index in dirs_, so SelectedDir() finds the right directory whatever
    // position the entry has in the list.
    for (int number = 0; const PredDir& dir : dirs_) list.Add(dir.listText, number++);
    const auto proposed = std::ranges::find(dirs_, true, &PredDir::proposed);
    list.Select(proposed == dirs_.end() ? 0 : list.FindData(proposed - dirs_.begin()));
    dlg_.Edit(kSourceDir).SetLimit(kMaxDirPath);
    ShowSelectedDir();
  }

  const PredDir* SelectedDir() const {
    const int number = dlg_.List(kDirList).SelectedData();
    return number < 0 ? nullptr : &dirs_[number];
  }

  void ShowSelectedDir() {
    const Path dir = SelectedDir() ? SelectedDir()->dir : Path();
    dlg_.Edit(kSourceDir).SetPath(dir);
    ShowStatus(DirVersionMsg(CheckSrcDir(dir)));
  }

  // Nothing when the user has been told why there will be no conversion. The new directory's
  // lock is held until the conversion has ended.
  std::optional<ConvRequest> GatherRequest(std::optional<LockTaking>& newDirLock) {
    const Path typed = dlg_.Edit(kSourceDir).PathValue();
    const DirVersion version = CheckSrcDir(typed);
    ShowStatus(DirVersionMsg(version));
    if (version != DirVersion::kConvertible) {
      ShowConvMsg(DirVersionMsg(version));
      dlg_.Focus(kSourceDir);
      return std::nullopt;
    }
    const Path source = os::AbsolutePath(typed);
    const std::optional<NewDataDir> newDir = ChooseNewDataDir(source, newDirLock);
    if (!newDir) {
      ShowStatus(kStrNewDirCancelled);
      return std::nullopt;
    }
    return ConvRequest{source, *newDir,
                       SelectedDir() ? SelectedDir()->name : os::Utf8ToAnsi(source.native()).text};
  }

  void Convert() {
    if (state_ != State::kIdle) return;
    const std::optional<os::File> lock = ShutOutVantrell();
    // Declared out here so that the lock filled in by GatherRequest() outlives RunConversion();
    // the touch timer reads it as well.
    std::optional<LockTaking> newDirLock;
    const std::optional<ConvRequest> request = lock ? GatherRequest(newDirLock) : std::nullopt;
    if (!request) return;

    SetState(State::kRunning);
    animation_.Start();
    // A lock file tells other machines that the directory is in use for as long as it is touched.
    ui::Timer touch;
    if (newDirLock && UsesLockFile(newDirLock->dir())) {
      touch.Start(kLockTouchMilliseconds, [&] { TouchLock(newDirLock->dir()); });
    }
    RunConversion(*request, *this);
    touch.Stop();
    animation_.Stop();
    SetState(State::kIdle);
    if (afterStop_ == AfterStop::kClose) dlg_.End(ui::kDialogCancelled);
  }

  void SetState(State state) {
    state_ = state;
    // Cancel stays enabled in every state, so the focus goes there before the controls below are
    // disabled and cannot rest on one of them.
    dlg_.Focus(kCancel);
    dlg_.Enable({kOk, kSourceDir, kDirList}, state == State::kIdle);
  }

  // During a conversion this is called from inside PumpConvMsgs(), so the work waits for the
  // answer.
  void Stop(AfterStop afterStop) {
    if (state_ == State::kIdle) return dlg_.End(ui::kDialogCancelled);
    if (state_ == State::kRunning && !AskConv(kStrAskStop)) return;
    state_ = State::kCancelled;
    // A later Cancel does not undo a close: the maximum of kClose and kStay is kClose, and
    // Convert() ends the dialog once RunConversion() has returned.
    afterStop_ = std::max(afterStop_, afterStop);
    ShowStatus(kStrCancelling);
  }

  // Must stay ahead of animation_, whose initialiser takes its pane from the dialog; members are
  // initialised in the order of their declaration.
  const ui::Dialog dlg_ = ui::Dialog::Create(kDialog);
  const std::vector<PredDir> dirs_ = ListPredDirs();
  Animation animation_{dlg_.Area(kAnimation)};
  State state_ = State::kIdle;
  AfterStop afterStop_ = AfterStop::kStay;
};

}  // namespace

bool RunConverter() {
  const std::optional<os::File> onlyConverter = ShutOutOtherConverters();
  // The second lock is a temporary that ends with this condition, so it only tests whether
  // Vantrell runs now; Convert() takes it again for each conversion. The first is held until the
  // window has closed.
  if (!onlyConverter || !ShutOutVantrell()) return false;
  ConvWindow().Run();
  return true;
}

}  // namespace vantrell::converter
