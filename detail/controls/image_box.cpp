// The control of an image field, which is filled through the clipboard.
#include <algorithm>

#include "detail/controls/control_kinds.h"
#include "detail/controls/pane_scroll.h"
#include "detail/pictures/dib.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "resources/commands.h"
#include "resources/messages/item_window.h"
#include "resources/strings/item_window.h"
#include "shell/messages.h"
#include "shell/scrolling.h"

namespace vantrell {
namespace {

using ui::Axis;

constexpr ui::Point kNoticeAt{2, 4};

// Tries the full height of the room first and turns to the full width when that comes out too
// wide. A picture of 400 by 200 in a room of 100 by 100 would be 200 wide at full height, so it
// becomes 100 by 50. The products are taken in 64 bits, since two large sides can overflow an int.
ui::Size FitKeepingShape(ui::Size picture, ui::Size room) {
  const int64_t width = int64_t{picture.width} * room.height / picture.height;
  if (width <= room.width) return {static_cast<int>(width), room.height};
  return {room.width, static_cast<int>(int64_t{picture.height} * room.width / picture.width)};
}

class ImageBox : public FldControl {
 public:
  explicit ImageBox(const FldSite& site)
      : FldControl(site), pane_(ui::Pane::Create(site.sheet, site.Bounds())) {
    window_ = pane_;
    pane_.SetBorder(true);
    pane_.SetTabStop(true);
    pane_.SetColors(std::nullopt, ui::SystemColor(ui::Role::kWindow));
    site_.TellOfFocus(pane_);
    pane_.OnEvent([this](const ui::Event& event) { return BITMAPWNDPROC(event); });
  }

  // Rebuilds the image from the draft, so the draft must be up to date before the call. The scroll
  // state is cleared first because SetPaneScrollBars() keeps the old position as far as it can,
  // and a new picture would otherwise open scrolled like the last one.
  void Show() override {
    image_ = Held().status == Picture::kRead ? ui::Image::FromDib(Held().dib) : ui::Image();
    for (const Axis axis : {Axis::kHorizontal, Axis::kVertical}) pane_.SetScroll(axis, {});
    SetScrollRanges();
    pane_.Invalidate();
  }

  void QueryObjEditCmds(ChildState& state) const override {
    state.canCopy = static_cast<bool>(image_);
    if (site_.IsReadOnly()) return;
    state.canCut = state.canCopy;
    // Asks for the status and not for image_: a picture that is held but cannot be shown can still
    // be cleared, though not copied or cut.
    state.canClear = Held().status != Picture::kAbsent;
    state.canPaste = ui::ClipboardHasImage();
  }

  void RunEditCmd(CommandId command) override {
    // Stands before the read-only test, so that copying works in a read-only field. A cut there
    // copies too, but removes nothing.
    if ((command == kCmdCopy || command == kCmdCut) && image_) ui::SetClipboardImage(image_);
    if (site_.IsReadOnly()) return;
    if (command == kCmdPaste) Paste();
    if (command == kCmdCut && image_) Take({});
    if (command == kCmdClear && Held().status != Picture::kAbsent) Take({});
  }

 private:
  const Picture& Held() const { return site_.draft.pictures[site_.field].picture; }
  bool HasStyle(FldFlag style) const { return (site_.Placement().imageStyle & style) != 0; }

  bool BITMAPWNDPROC(const ui::Event& event) {
    return Match(
        event, [&](const ui::Paint& paint) { Paint(paint.canvas); },
        [&](const ui::Resized&) { SetScrollRanges(); },
        [&](const ui::Scrolled&) { pane_.Invalidate(); },
        [&](const ui::MouseDown&) { pane_.SetFocus(); },
        [&](const ui::KeyDown& key) { return HandleKey(key); });
  }

  bool HandleKey(const ui::KeyDown& key) {
    if (key.key != ui::Key::kDelete) return KeyToScroll(pane_, key);
    RunEditCmd(kCmdClear);
    return true;
  }

  void Take(Picture picture) {
    // The draft is written first because Show() reads it, and the listeners are told last, when
    // draft and pane agree.
    site_.draft.pictures[site_.field] = {std::move(picture), true};
    Show();
    site_.events.changed(site_.field);
  }

  void Paste() {
    Bytes dib = ui::ClipboardImage().ToDib();
    // Checked before Take(), so that a clipboard without a usable bitmap leaves the present
    // picture alone.
    if (!GetDibInfoHeader(dib)) return ShowPimMsg(kMsgCannotPastePicture);
    Take({Picture::kRead, std::move(dib), {}});
  }

  void SetScrollRanges() const {
    // A picture that is fitted to the pane passes an empty size, as it has nothing to scroll.
    SetPaneScrollBars(pane_, HasStyle(kFldActualSize) ? image_.Extent() : ui::Size());
  }

  ui::Rect PictureRect() const {
    const ui::Rect client = pane_.ClientRect();
    if (HasStyle(kFldActualSize)) {
      return ui::Rect::At(ScrolledOrigin(pane_), image_.Extent());
    }
    if (!HasStyle(kFldKeepShape)) return client;
    return ui::Rect::At({}, FitKeepingShape(image_.Extent(), client.Extent()));
  }

  void Paint(ui::Canvas& canvas) const {
    if (image_) return canvas.Draw(PictureRect(), image_);
    // Reached without an image. An absent or unknown picture leaves the pane blank, while any
    // other status gets the notice.
    if (Held().status == Picture::kAbsent || Held().status == Picture::kUnknown) return;
    canvas.SetTextColor(ui::SystemColor(ui::Role::kText));
    canvas.Text(pane_.ClientRect().Inset(kNoticeAt.x, kNoticeAt.y), kStrCannotDisplay,
                ui::kWordWrap);
  }

  const ui::Pane pane_;
  ui::Image image_;
};

}  // namespace

std::shared_ptr<FldControl> CreateImageBox(const FldSite& site) {
  return std::make_shared<ImageBox>(site);
}

}  // namespace vantrell
