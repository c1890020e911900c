#include "agents/actions/msg_box.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "agents/actions/action_source.h"
#include "agents/actions/rule_actions.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "platform/os/format.h"
#include "platform/os/program_state.h"
#include "platform/os/scope_exit.h"
#include "platform/ui/application.h"
#include "resources/dialogs/agent_actions.h"
#include "resources/strings/agent_actions.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"

namespace vantrell {
namespace {

namespace dlg_ids = res::agent_message;

constexpr size_t kMaxMessage = MessageBoxAct::kMaxMessage;
constexpr ControlId kButtonIds[]{dlg_ids::kButton1, dlg_ids::kButton2, dlg_ids::kButton3,
                                 dlg_ids::kButton4};

// A box that an action raised, with what it needs to be shown later.
struct ToldBox {
  std::string caption;
  std::string text;
  ui::MessageBox::Sign sign = ui::MessageBox::kWarning;
  std::vector<std::string> buttons;
  int helpContext = 0;
  int messageNumber = 0;

  int Show() const {
    ui::MessageBox box{caption, text, sign};
    for (const std::string& button : buttons) box.buttons.push_back(button);
    return PIMMESSAGEBOX(box, helpContext, messageNumber);
  }
};

struct PendingMsgBox {
  int agent = kNone;
  int action = kNone;  // The Message Box action's index.
  RuleFireCtx context;
  std::optional<ToldBox> told;  // In place of the action's dialog.
};

std::deque<PendingMsgBox> pending;  // The first is the one on the screen, while one is.
bool showing = false;
int holding = 0;            // The HeldRuleBoxes that live.
bool shownDropped = false;  // The actions after the box on the screen are not to run.
ui::Dialog shownDlg;
const StateReset reset([] {
  pending.clear();
  showing = false;
  holding = 0;
  shownDropped = false;
  shownDlg = {};
});

void ShowPendingCount(const Dialog& dlg) {
  const int others = std::ssize(pending) - 1;
  const std::string text =
      others == 1 ? kStrMsgBoxOnePending.str() : Format(kStrMsgBoxPending, others);
  dlg.Label(dlg_ids::kPending).SetText(text);
  dlg.Label(dlg_ids::kPending).Show(others > 0);
  dlg.Button(dlg_ids::kCancelAll).Show(others > 0);
}

// A button's own action is an ActRec stored whole in the agent's string table.
void RunButtonAction(const PendingMsgBox& box, const Rule& rule, StrRef stored) {
  const ByteView bytes = stored == kNone ? ByteView() : rule.strings.GetStrEntry(stored);
  const std::optional<ActRec> action = DecodeRecord<ActRec>(bytes);
  if (!action || !action->InUse()) return LogRuleMsg(box.agent, kStrLogButtonWithoutAction);
  if (action->Type() == ActType::kMessageBox) return LogRuleMsg(box.agent, kStrLogUnknownAction);
  std::ignore = DoRuleAction({box.agent, kNone, *action, box.context, rule.strings});
}

void MESSAGEACTIONDLG(Dialog& dlg, const PendingMsgBox& box, const Rule& rule, bool& cancelAll) {
  const ActRec& action = rule.record.actions[box.action];
  const auto& act = std::get<MessageBoxAct>(action.data);
  if (act.audible) SoundRuleAlarm();
  const ActionCall call{box.agent, box.action, action, box.context, rule.strings};
  const std::optional<std::string> message = ExpandActionText(
      call, GetActionObj(action, box.context), call.Text(act.message), kMaxMessage);
  dlg.Label(dlg_ids::kMessage).SetText(message.value_or(call.Text(act.message)));
  for (int button = 0; button < dlg_ids::kButtons; ++button) {
    const std::string caption = call.Text(act.captions[button]);
    dlg.Button(kButtonIds[button]).SetText(caption);
    dlg.Button(kButtonIds[button]).Show(!caption.empty());
    dlg.On(kButtonIds[button], [&, button] {
      RunButtonAction(box, rule, act.buttonActions[button]);
      dlg.End(ui::kDialogAccepted);
    });
  }
  const bool isLast =
      box.action + 1 >= kRuleActions || !rule.record.actions[box.action + 1].InUse();
  dlg.Button(kCancel).Show(!isLast);
  ShowPendingCount(dlg);
  dlg.On(dlg_ids::kCancelAll, [&] {
    cancelAll = true;
    dlg.End(ui::kDialogCancelled);
  });
  dlg.Focus(kOk);
}

void ShowRuleMsgBox();

void PostShowRuleMsgBox() {
  ui::Post(PimMainWnd, ShowRuleMsgBox);
}

// Shows the first message that waits, and then runs the actions after it.
void ShowRuleMsgBox() {
  if (showing || holding > 0 || pending.empty()) return;
  const PendingMsgBox box = pending.front();
  if (box.told) {
    {
      const ScopedValue shown(showing, true);
      box.told->Show();
    }
    shownDropped = false;
    pending.pop_front();
    if (!pending.empty()) PostShowRuleMsgBox();
    return;
  }
  const std::optional<Rule> rule = ReadRule(box.agent);
  bool cancelAll = false;
  int answer = ui::kDialogCancelled;
  if (rule && rule->record.actions[box.action].Type() == ActType::kMessageBox) {
    const ScopedValue shown(showing, true);
    answer = DISPLAYDLGPARAM(dlg_ids::kDialog, [&](Dialog& dlg) {
      shownDlg = dlg;
      MESSAGEACTIONDLG(dlg, box, *rule, cancelAll);
    });
    shownDlg = {};
  } else {
    LogRuleMsg(box.agent, kStrLogActionError);
  }
  const bool dropped = std::exchange(shownDropped, false);
  pending.pop_front();
  if (cancelAll) pending.clear();
  if (answer == ui::kDialogAccepted && !dropped && box.action + 1 < kRuleActions) {
    std::ignore = RunRuleActions(box.agent, box.action + 1, box.context);
  }
  if (!pending.empty()) PostShowRuleMsgBox();
}

bool Enqueue(PendingMsgBox box) {
  if (std::ssize(pending) >= kMaxRuleMsgBoxes) return false;
  pending.push_back(std::move(box));
  if (showing) {
    if (shownDlg) ShowPendingCount(shownDlg);
  } else if (pending.size() == 1 && holding == 0) {
    PostShowRuleMsgBox();
  }
  return true;
}

}  // namespace

ActionResult QueueRuleMsgBox(const ActionCall& call) {
  const bool queued = Enqueue({call.agent, call.index, call.context});
  return queued ? ActionResult::kWaiting : ActionResult::kSkipRest;
}

// A box beyond the queue's limit is not shown; the log has what the agent did.
HeldRuleBoxes::HeldRuleBoxes(int agent)
    : deferred_([agent](const ui::MessageBox& box, int helpContext, int messageNumber) {
        ToldBox told{std::string(box.caption), std::string(box.text), box.sign};
        for (std::string_view button : box.buttons) told.buttons.emplace_back(button);
        told.helpContext = helpContext;
        told.messageNumber = messageNumber;
        std::ignore = Enqueue({.agent = agent, .told = std::move(told)});
      }) {
  ++holding;
}

HeldRuleBoxes::~HeldRuleBoxes() {
  if (--holding == 0 && !showing && !pending.empty()) PostShowRuleMsgBox();
}

int CountRuleMsgBoxes() {
  return static_cast<int>(pending.size());
}

void DropRuleMsgBoxes(std::optional<int> agent) {
  const auto dropped = [&](const PendingMsgBox& box) { return !agent || box.agent == *agent; };
  if (showing && dropped(pending.front())) shownDropped = true;
  const auto waiting = pending.begin() + (showing ? 1 : 0);
  pending.erase(std::remove_if(waiting, pending.end(), dropped), pending.end());
  if (showing && shownDlg) ShowPendingCount(shownDlg);
}

}  // namespace vantrell
