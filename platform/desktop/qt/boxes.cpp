/*
 * Puts messages, questions, file choices and colour choices to the user in modal dialogs.
 * DesktopUser hands out the user that works through dialogs when there is a display, else one on
 * the console streams. The message methods differ only in their buttons and in how they read the
 * result; RunBox does the rest. Whatever opens a dialog here calls StartToolkit before it makes
 * the first widget.
 */
#include "platform/desktop/boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <iostream>

#include "platform/desktop/application.h"
#include "platform/desktop/chosen_file.h"
#include "platform/desktop/console_user.h"
#include "platform/desktop/qt/toolkit.h"
#include "platform/desktop/qt/window_state.h"
#include "platform/desktop/text_viewer.h"
#include "platform/system/paths.h"

namespace platform {
namespace {

using namespace qt;

QMessageBox::Icon ToQt(Icon icon) {
  switch (icon) {
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Stop: break;
  }
  return QMessageBox::Critical;
}

// A box is as wide as its text, and the window manager would cut a longer caption short. The title
// font is the desktop's, bolder than ours: leave room for that and for the frame's buttons.
void KeepCaptionWhole(QMessageBox& box) {
  constexpr int kFrameButtons = 120;
  // A caption 200 pixels wide asks for 200 * 5 / 4 + 120 = 370. The spacer goes in a new last row
  // across all columns, so it widens the box without moving anything.
  const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 5 / 4 + kFrameButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

// A box whose buttons hold no Cancel is left only by one of them: Esc and the close button do
// nothing there, where the toolkit would take them for No.
class MessageBox : public QMessageBox {
 public:
  MessageBox(const Message& message, StandardButtons buttons)
      : QMessageBox(ToQt(message.icon), FromMixed(message.caption), FromMixed(message.text),
                    buttons, FrontWindow()),
        has_way_out_(buttons.testAnyFlags(Ok | Cancel)) {
    if (has_way_out_) return;
    // With CustomizeWindowHint the frame gets only what is listed, so there is a title but no
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  }

 private:
  void keyPressEvent(QKeyEvent* event) override {
    if (QAbstractButton* button = ButtonOfLetter(*event)) return ClickAtOnce(*button);
    if (has_way_out_ || !event->matches(QKeySequence::Cancel)) QMessageBox::keyPressEvent(event);
  }
  // A letter alone chooses the button that it marks, as with Alt.
  QAbstractButton* ButtonOfLetter(const QKeyEvent& event) const {
    if (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
      return nullptr;
    }
    for (QAbstractButton* button : buttons()) {
      // A button marked "&Yes" has the shortcut Alt+Y. Only the key part is compared, so a bare Y
      // matches. Keys with Alt, Ctrl or Meta were turned away above and take the toolkit's usual
      // path.
      const QKeySequence letter = button->shortcut();
      if (!letter.isEmpty() && letter[0].key() == event.key()) return button;
    }
    return nullptr;
  }
  void closeEvent(QCloseEvent* event) override {
    if (has_way_out_) return QMessageBox::closeEvent(event);
    event->ignore();
  }

  const bool has_way_out_;
};

int RunBox(const Message& message, QMessageBox::StandardButtons buttons) {
  StartToolkit();
  MessageBox box(message, buttons);
  // Otherwise the toolkit guesses the format, and a message that contains tags could be shown as
  // markup.
  box.setTextFormat(Qt::PlainText);
  // Has no effect in a box without a Yes button.
  box.setDefaultButton(QMessageBox::Yes);
  KeepCaptionWhole(box);
  return RunModal(box);
}

QString NativePath(std::string_view path) { return QString::fromStdString(ResolvePath(path)); }

// The toolkit's own dialog, because the desktop's may not match filters in any letter case.
class FileDialog : public QFileDialog {
 public:
  explicit FileDialog(const FileRequest& request)
      : QFileDialog(FrontWindow(), FromMixed(request.title)) {
    setOptions(DontUseNativeDialog | HideNameFilterDetails);
    // Must follow setOptions, which replaces the whole set. The toolkit's question about
    // overwriting stays on for just one mode.
    setOption(DontConfirmOverwrite, request.mode != FileRequest::kAnyNameAskToReplace);
    setAcceptMode(request.mode == FileRequest::kExisting ? AcceptOpen : AcceptSave);
    setFileMode(request.mode == FileRequest::kExisting ? ExistingFile : AnyFile);
    QStringList filters;
    for (const FileFilter& filter : request.filters) {
      // The toolkit wants patterns parted by spaces, and its "*.*" skips names without a dot. So
      // "*.txt;*.*" becomes "*.txt *".
      const QString patterns = FromMixed(filter.pattern).replace("*.*", "*").replace(';', ' ');
      filters += FromMixed(filter.description) + " (" + patterns + ")";
    }
    setNameFilters(filters);

    const PathParts proposed = SplitPath(request.name);
    std::string folder = CurrentDirectory();
    // The last folder that exists wins: the one in the proposed name, then the requested one, then
    // the current directory.
    for (const std::string& better : {request.folder, proposed.Folder()}) {
      if (DirectoryExists(better)) folder = better;
    }
    setDirectory(QDir(NativePath(folder)).absolutePath());
    NameField()->setText(FromMixed(proposed.name + proposed.extension));
    NameField()->selectAll();
    // The toolkit would refuse a path in our spelling before we see it.
    connect(NameField(), &QLineEdit::returnPressed, this, &FileDialog::RespellName);
  }

  // The dialog's button leads here without Return being pressed in the field, so the name is
  // respelled here too.
  void accept() override {
    RespellName();
    QFileDialog::accept();
  }

 private:
  // Finds the toolkit's own field by its object name, which exists only because the native dialog
  // is turned off.
  QLineEdit* NameField() const { return findChild<QLineEdit*>("fileNameEdit"); }

  // Resolves what was typed against the folder on show, unless it is absolute. An empty name and
  // one that starts with a tilde are left to the toolkit.
  void RespellName() {
    const std::string typed = NameField()->text().toStdString();
    if (typed.empty() || typed.starts_with('~')) return;
    const bool absolute = IsSeparator(typed[0]) || !SplitPath(typed).drive.empty();
    const QString native =
        NativePath(absolute ? typed : JoinPath(directory().path().toStdString(), typed));
    // A plain name that already resolves to itself in this folder stays short in the field; only a
    // different spelling is replaced by the full path.
    if (native != directory().filePath(NameField()->text())) NameField()->setText(native);
  }
};

class ScreenUser : public User {
 public:
  void Tell(const Message& message) override { RunBox(message, QMessageBox::Ok); }

  bool Confirm(const Message& question) override {
    return RunBox(question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  }

  bool Proceed(const Message& question) override {
    return RunBox(question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
  }

  Answer Ask(const Message& question) override {
    switch (RunBox(question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
      case QMessageBox::Yes: return Answer::Yes;
      case QMessageBox::No: return Answer::No;
      // Leaving the box by Esc or its close button also counts as Cancel.
      default: return Answer::Cancel;
    }
  }

  std::optional<std::string> ChooseFile(const FileRequest& request) override {
    StartToolkit();
    FileDialog dialog(request);
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    // value(0) yields an empty string if the list is empty, where indexing would be out of range.
    return TakeChosenFile(dialog.selectedFiles().value(0).toStdString());
  }

  Result<void, StartError> View(std::string_view path) override { return StartViewer(path); }
};

}  // namespace

User& DesktopUser() {
  // Both live until the program ends, so a caller may keep the reference. The display is asked
  // about on each call.
  static ScreenUser screen;
  static ConsoleUser console(std::cin, std::cout, std::cerr);
  if (HasDisplay()) return screen;
  return console;
}

std::optional<Color> ChooseColor(Color current, CustomColors& custom_colors) {
  StartToolkit();
  const int count = static_cast<int>(custom_colors.size());
  // The toolkit keeps custom colours for the whole process, not per dialog. They are loaded before
  // the dialog is made and read back even after a cancel, since the user may have changed some by
  // then.
  for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, qt::ToQt(custom_colors[i]));
  QColorDialog dialog(FrontWindow());
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setCurrentColor(qt::ToQt(current));
  const bool chosen = RunModal(dialog) == QDialog::Accepted;
  for (int i = 0; i < count; ++i) custom_colors[i] = FromRgb(QColorDialog::customColor(i).rgb());
  if (!chosen) return std::nullopt;
  return FromRgb(dialog.selectedColor().rgb());
}

}  // namespace platform
