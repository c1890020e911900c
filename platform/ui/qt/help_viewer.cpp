/*
 * Shows help topics in a window with a list of titles beside the page of the chosen one. The
 * list's current row drives the page: ShowTopic, a click on a title and a followed link set it,
 * and its change signal makes Turn render that topic. Row numbers equal topic indexes, since the
 * list is filled once, in topic order.
 */
#include "platform/ui/help_viewer.h"

#include <algorithm>

#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

#include "platform/ui/application.h"
#include "platform/ui/qt/peer.h"

namespace vantrell::ui {
namespace {

constexpr QSize kFirstSize(900, 640);
constexpr int kMinContentsWidth = 250;
constexpr int kTitleMargins = 12;  // The item's own padding on either side of its text.

// Markdown as Qt sets it is cramped.
void Loosen(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    // Text in tables is skipped, as the cell padding set below spaces it.
    if (cursor.currentTable()) continue;
    QTextBlockFormat format = block.blockFormat();
    format.setLineHeight(120, QTextBlockFormat::ProportionalHeight);
    format.setBottomMargin(block.textList() ? 3 : 9);
    cursor.setBlockFormat(format);
  }
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    QTextTableFormat format = table->format();
    format.setBorderCollapse(true);
    format.setBorderBrush(ToQt(SystemColor(Role::kBorder)));
    format.setCellPadding(5);
    format.setBottomMargin(9);
    table->setFormat(format);
  }
}

class ViewerWidget : public QSplitter {
 public:
  explicit ViewerWidget(std::vector<HelpTopic> topics) : topics_(std::move(topics)) {
    int widest = 0;
    for (const HelpTopic& topic : topics_) {
      auto* entry =
          new QListWidgetItem((topic.isChapter ? "" : "    ") + ToQt(topic.title), contents);
      entry->setFont(ToQt(Font{.bold = topic.isChapter}));
      widest = std::max(widest, QFontMetrics(entry->font()).horizontalAdvance(entry->text()));
    }
    contents->setSpacing(1);
    contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The browser must not load links itself; it still reports clicks, which Follow turns into
    // rows.
    page_->setOpenLinks(false);
    page_->document()->setDocumentMargin(20);
    connect(contents, &QListWidget::currentRowChanged, this, &ViewerWidget::Turn);
    connect(page_, &QTextBrowser::anchorClicked, this, &ViewerWidget::Follow);
    // Index 1 is the page: children join the splitter as they are created, and the list is
    // declared first. Extra width goes to the page.
    setStretchFactor(1, 1);
    const QRect screen = ToQt(ScreenRect());
    resize(kFirstSize.boundedTo(screen.size() * 0.9));
    // Placed by us: a window manager may put a window this tall partly below the screen.
    move(screen.center() - rect().center());
    // Wide enough for the longest title, as far as that leaves the page most of the room.
    const int titles = widest + kTitleMargins + 2 * contents->frameWidth() +
                       contents->verticalScrollBar()->sizeHint().width();
    // At 900 wide, titles needing 300 get 300, and those needing 400 are held to 360. In a narrow
    // window the two fifths win even over the minimum.
    const int side = std::min(std::max(kMinContentsWidth, titles), width() * 2 / 5);
    setSizes({side, width() - side});
  }

  QListWidget* const contents = new QListWidget(this);

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) close();
  }

 private:
  void Turn(int index) {
    // Qt reports -1 when no row is current.
    if (index < 0) return;
    page_->setMarkdown(QString::fromStdString(topics_[index].markdown));
    // New Markdown replaces the formatted text, so the spacing is applied again for each topic.
    Loosen(*page_->document());
  }

  void Follow(const QUrl& link) {
    // Only the link's fragment is compared; one that matches no anchor leaves the page as it is.
    const auto topic = std::ranges::find(topics_, FromQt(link.fragment()), &HelpTopic::anchor);
    if (topic != topics_.end()) contents->setCurrentRow(static_cast<int>(topic - topics_.begin()));
  }

  const std::vector<HelpTopic> topics_;
  QTextBrowser* const page_ = new QTextBrowser(this);
};

}  // namespace

HelpViewer HelpViewer::Create(std::string_view caption, std::vector<HelpTopic> topics) {
  const HelpViewer viewer(Attach(new ViewerWidget(std::move(topics))));
  viewer.SetText(caption);
  return viewer;
}

void HelpViewer::ShowTopic(int index) const {
  auto* viewer = WidgetOf<ViewerWidget>(*this);
  if (!viewer) return;
  viewer->contents->setCurrentRow(index);
  viewer->showNormal();
  viewer->raise();
  viewer->activateWindow();
}

int HelpViewer::ShownTopic() const {
  const auto* viewer = WidgetOf<ViewerWidget>(*this);
  // A hidden viewer counts as showing nothing, even though its list still has a current row.
  return viewer && viewer->isVisible() ? viewer->contents->currentRow() : -1;
}

}  // namespace vantrell::ui
