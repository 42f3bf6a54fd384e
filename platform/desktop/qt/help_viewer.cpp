/*
 * Shows a help file in a window of its own: a page of HTML with an index button and a back button.
 * The Show calls of HelpViewer go through OpenReader, which reads the file and builds the window
 * on first use and returns the same window afterwards. The topic they look up then goes to
 * Reader::Show, which records it in the history and displays it.
 */
#include "platform/desktop/help_viewer.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTextBrowser>

#include "platform/desktop/boxes.h"
#include "platform/desktop/help_file.h"
#include "platform/desktop/qt/toolkit.h"

namespace platform {

class HelpViewer::Reader : public QWidget {
 public:
  Reader(const std::string& title, std::string_view text) : file_(text) {
    setWindowTitle(qt::FromMixed(title));
    resize(640, 560);
    auto* index = new QPushButton("&Index");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(index);
    buttons->addWidget(back_);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(page_);
    // The handler of anchorClicked below follows the links; the browser itself must not try to
    // load them.
    page_->setOpenLinks(false);
    page_->document()->setDocumentMargin(12);

    connect(index, &QPushButton::clicked, [this] { Show(file_.Index()); });
    connect(back_, &QPushButton::clicked, [this] {
      // ShowLatest enables the button only above one entry, so an entry is left after the pop.
      history_.pop_back();
      ShowLatest();
    });
    // The fragment is the topic's index: a link ending in #3 shows Topics().at(3).
    connect(page_, &QTextBrowser::anchorClicked,
            [this](const QUrl& link) { Show(&file_.Topics().at(link.fragment().toUInt())); });
  }

  const HelpFile& File() const { return file_; }

  void Show(const HelpTopic* topic) {
    if (!topic) return DesktopUser().Tell({"Help topic does not exist.", Icon::Information});
    // Asking again for the topic on show adds no entry, so Back does not seem to do nothing.
    if (history_.empty() || history_.back() != topic) history_.push_back(topic);
    ShowLatest();
    show();
    raise();
    activateWindow();
  }

 private:
  void ShowLatest() {
    page_->setHtml(qt::FromMixed(file_.Html(*history_.back())));
    page_->setFocus();
    back_->setEnabled(history_.size() > 1);
  }

  HelpFile file_;
  // The pointers lead into file_, so file_ must not be replaced while they are held.
  std::vector<const HelpTopic*> history_;
  QPushButton* back_ = new QPushButton("&Back");
  QTextBrowser* page_ = new QTextBrowser;
};

HelpViewer::HelpViewer(std::string title, std::string path)
    : title_(std::move(title)), path_(std::move(path)) {}

HelpViewer::~HelpViewer() = default;

void HelpViewer::ShowIndex() {
  if (Reader* reader = OpenReader()) reader->Show(reader->File().Index());
}

void HelpViewer::ShowKeyword(std::string_view keyword) {
  if (Reader* reader = OpenReader()) reader->Show(reader->File().ByKeyword(keyword));
}

void HelpViewer::ShowContext(int context) {
  if (Reader* reader = OpenReader()) reader->Show(reader->File().ByContext(context));
}

HelpViewer::Reader* HelpViewer::OpenReader() {
  if (reader_) return reader_.get();
  const auto text = ReadFile(path_);
  if (!text) {
    DesktopUser().Tell(FileErrorMessage(text.Error(), path_));
    // reader_ stays empty, so the next request tries the file again.
    return nullptr;
  }
  qt::StartToolkit();
  reader_ = std::make_unique<Reader>(title_, *text);
  return reader_.get();
}

}  // namespace platform
