// Fetches spreadsheet cells. A workbook that is open answers on its own topic at once; any other
// is opened on the topic System first and closed again afterwards.
#include <deque>
#include <utility>

#include "engine/files/data_file.h"
#include "exchange/dde/conversations/client.h"
#include "platform/os/format.h"
#include "platform/os/program.h"
#include "platform/os/program_state.h"

namespace vantrell {
namespace {

constexpr char kApplication[] = "Excel";
constexpr char kProgram[] = "excel.exe";
constexpr char kSystemTopic[] = "System";
constexpr char kOpenCommand[] = "[error(FALSE)][open(\"%s\")][error(TRUE)]";
constexpr char kCloseCommand[] = "[error(FALSE)][close(\"%s\")][error(TRUE)]";
constexpr char kErrorsOnCommand[] = "[error(TRUE)]";
constexpr char kQuitCommand[] = "[quit()]";

// Works through the cells in turn, so that one fetch never closes what another is reading. It
// lives as long as a conversation can still tell it something.
class CellFetcher : public std::enable_shared_from_this<CellFetcher> {
 public:
  void Add(const CellValue& cell, DdeClientConv::Notify notify) {
    waiting_.push_back({cell, std::move(notify)});
  }

  bool Busy() const { return busy_; }

  // Takes up the next cell; false when its fetch cannot even begin.
  bool Begin() {
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    openedWorkbook_ = false;
    if (dev::IsDdeApplicationRunning(kApplication)) {
      busy_ = Connect(current_.cell.file, 0, &CellFetcher::OnWorkbookTried);
    } else {
      busy_ = StartSpreadsheet() &&
              Connect(kSystemTopic, kDdeStartPatience, &CellFetcher::OnSystemReached);
    }
    return busy_;
  }

 private:
  struct Fetch {
    CellValue cell;
    DdeClientConv::Notify notify;
  };
  using Step = void (CellFetcher::*)(const PIM_DDENOTIFY&);

  static bool Accepted(const PIM_DDENOTIFY& notice) {
    return notice.what == PIM_DDENOTIFY::kAccepted;
  }

  DdeClientConv::Notify Then(Step step) { return std::bind_front(step, shared_from_this()); }

  bool Connect(const std::string& topic, int patience, Step opened) {
    conv_ = DdeClientConv::Start({kApplication, topic}, patience, Then(opened),
                                 Then(&CellFetcher::OnLost));
    return conv_ != nullptr;
  }

  // Quietly: this happens whenever an item is shown, and the field itself tells of a failure.
  bool StartSpreadsheet() {
    startedSpreadsheet_ = IsDdeQuotable(current_.cell.file) && dev::HasSessionBus() &&
                          os::StartProgram({kProgram}, DataDir) == os::Launch::kStarted;
    return startedSpreadsheet_;
  }

  void OnWorkbookTried(const PIM_DDENOTIFY& notice) {
    if (Accepted(notice)) return RequestCell();
    const bool canOpen = !openedWorkbook_ && IsDdeQuotable(current_.cell.file);
    if (!canOpen || !Connect(kSystemTopic, 0, &CellFetcher::OnSystemReached)) OnFinished({});
  }

  void OnSystemReached(const PIM_DDENOTIFY& notice) {
    if (!Accepted(notice)) return OnLost(notice);
    conv_->DdeExecCmd(Format(kOpenCommand, current_.cell.file),
                      Then(&CellFetcher::OnWorkbookOpened));
  }

  void OnWorkbookOpened(const PIM_DDENOTIFY& notice) {
    if (!Accepted(notice)) {
      Deliver({});
      return TidyUp(kErrorsOnCommand, true);
    }
    openedWorkbook_ = true;
    conv_->DdeEndConv();
    if (!Connect(current_.cell.file, 0, &CellFetcher::OnWorkbookTried)) OnFinished({});
  }

  void RequestCell() {
    const std::string& cell = current_.cell.cell;
    conv_->DdeRequest(CellRefToRC(cell).value_or(cell), Then(&CellFetcher::OnCellAnswered));
  }

  void OnCellAnswered(const PIM_DDENOTIFY& notice) {
    Deliver(notice.what == PIM_DDENOTIFY::kRefused ? PIM_DDENOTIFY() : notice);
    TidyUp(openedWorkbook_ ? Format(kCloseCommand, current_.cell.file) : "", false);
  }

  // A spreadsheet that we started is closed after the last cell, in place of anything else.
  void TidyUp(std::string command, bool timed) {
    if (startedSpreadsheet_ && waiting_.empty()) {
      command = kQuitCommand;
      startedSpreadsheet_ = false;
    }
    if (command.empty() || !conv_->DdeExecCmd(command, Then(&CellFetcher::OnFinished), timed))
      OnFinished({});
  }

  void OnFinished(const PIM_DDENOTIFY&) {
    if (conv_) conv_->DdeEndConv();
    do {
      Deliver({});
      busy_ = !waiting_.empty();
    } while (busy_ && !Begin());
  }

  // The cells that wait would fare no better with a spreadsheet that does not answer.
  void OnLost(const PIM_DDENOTIFY& notice) {
    if (current_.notify) {
      for (const Fetch& fetch : std::exchange(waiting_, {})) fetch.notify({});
    }
    OnFinished(notice);
  }

  // Only the first outcome of a fetch is passed on.
  void Deliver(const PIM_DDENOTIFY& notice) {
    if (const auto notify = std::exchange(current_.notify, nullptr)) notify(notice);
  }

  std::deque<Fetch> waiting_;
  Fetch current_;
  std::shared_ptr<DdeClientConv> conv_;
  bool busy_ = false;
  bool openedWorkbook_ = false;
  bool startedSpreadsheet_ = false;
};

std::weak_ptr<CellFetcher> running;
const StateReset reset([] { running.reset(); });

}  // namespace

bool DdeOpenWorkbook(const CellValue& cell, DdeClientConv::Notify notify) {
  std::shared_ptr<CellFetcher> fetcher = running.lock();
  if (!fetcher) running = fetcher = std::make_shared<CellFetcher>();
  fetcher->Add(cell, std::move(notify));
  return fetcher->Busy() || fetcher->Begin();
}

}  // namespace vantrell
