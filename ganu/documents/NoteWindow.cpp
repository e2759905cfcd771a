/*
 * Builds the common form of a note window and handles its keys, pickers, save checks and printing.
 * A window places the two frames first, then the header boxes, buttons, find box and grid, and
 * wires the header last, because the wiring connects the widgets that exist at that moment. Key
 * presses in the header pass through one event filter, which asks for the window's mode before it
 * moves the focus or adds text. The line widths make a round trip: stored in the settings as one
 * comma-separated text and read back when the grid is laid out.
 */
#include "ganu/documents/NoteWindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <algorithm>
#include <map>

#include "ganu/core/Dates.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "ganu/records/RecordPrint.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::documents {

namespace {

// The header boxes' keys: Enter while adding or editing moves the focus along the chain; in the phrase boxes F5
// appends a phrase from the phrase picker while adding or editing and F6 stores the selected text as a phrase. Each
// key runs through `door`, the guard of the window's commands (a phrase read or stored while a file is held).
class HeaderKeyFilter : public QObject {
 public:
  using Door = std::function<bool(const std::function<bool()>& take)>;
  // The window is also the QObject parent, so it deletes the filter and `window_` stays valid for
  // as long as the filter lives.
  HeaderKeyFilter(QWidget* window, std::map<QObject*, QWidget*> enter, std::vector<QLineEdit*> phraseBoxes,
                  std::function<bool()> editing, Door door)
      : QObject(window), window_(window), enter_(std::move(enter)), phrases_(std::move(phraseBoxes)),
        editing_(std::move(editing)), door_(std::move(door)) {}

 protected:
  // True stops the key before the box sees it. Events other than key presses do not enter the
  // door, so the guard does not run at each paint or focus change.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    return door_([&] { return take(watched, static_cast<const QKeyEvent*>(event)); });
  }

 private:
  bool take(QObject* watched, const QKeyEvent* key) {
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
      const auto next = enter_.find(watched);
      // Outside the chain, or while browsing, Enter is left to the box, so its own handling such
      // as returnPressed still runs.
      if (next == enter_.end() || !editing_()) return false;
      next->second->setFocus();
      return true;
    }
    // The chain may hold widgets that are no line edits, or boxes without phrases; there F5 and F6
    // keep their usual effect.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || std::find(phrases_.begin(), phrases_.end(), box) == phrases_.end()) return false;
    if (key->key() == Qt::Key_F5) {
      // F5 is taken even while browsing or with no picker set; the box then stays as it is. The
      // phrase goes to the end of the text wherever the cursor stands: "AB" with "CD" picked
      // becomes "ABCD".
      if (editing_() && documentDialogs().pickPhrase) {
        const QString phrase = documentDialogs().pickPhrase(window_);
        if (!phrase.isEmpty()) box->setText(box->text() + phrase);
      }
      return true;
    }
    // F6 only reads the selection and leaves the box unchanged, so unlike F5 it does not depend on
    // the editing state.
    if (key->key() == Qt::Key_F6) {
      SavePhraseFromSelection(box->selectedText());
      return true;
    }
    return false;
  }

  QWidget* window_;
  std::map<QObject*, QWidget*> enter_;
  std::vector<QLineEdit*> phrases_;
  std::function<bool()> editing_;
  Door door_;
};

}  // namespace

NoteWindow::NoteWindow(Parameters parameters, NoteLayout layout, QWidget* parent)
    : RecordWindow(std::move(parameters), parent), layout_(std::move(layout)) {
  findChangesBeforeQuestions();
  productPick = [](QWidget* parent) {
    queries::frmPrtSQ pick(parent);
    pick.SQKg = 2;  // products
    pick.EdMd = 0;  // a plain pick
    pick.exec();
    return std::make_pair(pick.SQPrtNu, pick.SQPrtNa);
  };
  // The table is read when the dialog opens, not when the window is built. An empty ToPrtNo after
  // the dialog closes becomes nullopt, so a caller cannot take it for a number.
  findDialog = [this](QWidget* parent) -> std::optional<QString> {
    queries::frmDIMPFind find(parent);
    find.SetTy = layout_.findSetting;
    find.STy = this->parameters().headerTable;
    find.exec();
    if (find.ToPrtNo.isEmpty()) return std::nullopt;
    return find.ToPrtNo;
  };
  if (layout_.topTwips)
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      // The available area leaves out task bars and need not start at 0, so the offset is added to
      // its top: an area top of 40 and an offset of 30 pixels put the window at y 70.
      const QRect area = screen->availableGeometry();
      move(area.left(), area.top() + twipsToPx(*layout_.topTwips));
    }
}

// The number comes first and a failure ends the checks, so the user gets one message at a time.
bool NoteWindow::validateSave() { return checkNumberFilled() && checkLineTexts(layout_.codeColumn); }

bool NoteWindow::checkNumberFilled() {
  if (!numberBox()->text().isEmpty()) return true;
  platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
  focusBox(numberBox());
  return false;
}

bool NoteWindow::checkLineTexts(int col) {
  // Row 0 holds the captions. The first line found ends the search; further ones are reported by
  // later saves.
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->TextMatrix(r, col).contains(QLatin1Char('\''))) {
      platform::inform(session().gPrtNoLabel + QStringLiteral("：") + fa->TextMatrix(r, col) +
                           QStringLiteral(" 不允許有 ' 字元！"),
                       QStringLiteral("字元錯誤"));
      fa->select(r, col);
      return false;
    }
  return true;
}

std::optional<QString> NoteWindow::chooseRecordToFind() { return findDialog ? findDialog(this) : std::nullopt; }

void NoteWindow::windowClosing() {
  if (storeWidthsOnClose()) storeLineWidths();
}

void NoteWindow::storeLineWidths() {
  QString widths;
  // The last width gets a comma too: 1200 and 900 become "1200,900,". Column 0 is left out, so
  // layoutLineColumns finds column c at index c - 1.
  for (int c = 1; c <= layout_.widthColumns; ++c) widths += QString::number(fa->ColWidth(c)) + QLatin1Char(',');
  platform::RememberSetting(layout_.widthsSection, layout_.widthsKey, widths);
}

void NoteWindow::resizeEvent(QResizeEvent* event) {
  RecordWindow::resizeEvent(event);
  // A resize can arrive before the frames are placed, while Frame2 is still null. Below 6000 twips
  // the frame and grid keep the size they have.
  if (!Frame2 || height() < twipsToPx(6000)) return;
  const int bottom = stbTool ? stbTool->y() : height();
  // In twips, a status bar at 7500 and a frame at 1500 give 7500 - 1500 - 60 = 5940 for the frame
  // and 5940 - 400 = 5540 for the grid. A result of 800 or less is dropped, which also keeps the
  // grid's height positive.
  const int frameHeight = bottom - Frame2->y() - twipsToPx(60);
  if (frameHeight <= twipsToPx(800)) return;
  Frame2->resize(Frame2->width(), frameHeight);
  fa->resize(fa->width(), frameHeight - twipsToPx(400));
}

std::optional<std::pair<QString, QString>> NoteWindow::pickedProduct() {
  if (mode() == records::RecordMode::Browse || !productPick) return std::nullopt;
  std::pair<QString, QString> picked = productPick(this);
  // The code alone decides: a name without a code counts as no pick.
  if (picked.first.isEmpty()) return std::nullopt;
  return picked;
}

void NoteWindow::layoutLineColumns(const std::vector<NoteColumn>& columns, int shownColumns, const QString& defaults,
                                   int fallbackWidth, int fontSize) {
  fa->Clear();
  fa->setCols(int(columns.size()));
  // One caption row and one empty line row.
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(fontSize);
  const QStringList widths =
      platform::GetSetting(layout_.widthsSection, layout_.widthsKey, defaults).split(QLatin1Char(','));
  for (int c = 0; c < int(columns.size()); ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(columns[size_t(c)].caption));
    fa->setColAlignment(c, columns[size_t(c)].align);
    if (c <= shownColumns)
      fa->setColWidth(c, c == 0 ? 280 : (c - 1 < widths.size() ? widths[c - 1].toInt() : fallbackWidth));
    // Columns past `shownColumns` still get their caption and alignment and remain addressable by
    // number; they are just not displayed.
    fa->setColHidden(c, c > shownColumns);
  }
}

void NoteWindow::freezeLeadingLineColumns() { fa->setFrozenCols(session().gTLockCol); }

// Must run before the header boxes and the grid are placed, since those take Frame1 or Frame2 as
// their parent.
void NoteWindow::placeFrames(const QString& caption, QRect header, const QString& linesCaption, QRect lines) {
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"),
                                 twips(header.x(), header.y(), header.width(), header.height()), caption);
  Frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame2"),
                                 twips(lines.x(), lines.y(), lines.width(), lines.height()), linesCaption);
}

void NoteWindow::placeLineGrid(QRect gridRect) {
  fa = placeChild<grid::FlexGrid>(Frame2, QStringLiteral("fa"),
                                  twips(gridRect.x(), gridRect.y(), gridRect.width(), gridRect.height()));
}

// The label starts 30 twips lower than a box at the same y but is 30 less high, so both end at y +
// 330.
QLabel* NoteWindow::headerLabel(const char* text, int x, int y, int w) {
  return placeChild<QLabel>(Frame1, QString::fromUtf8(text), twips(x, y + 30, w, 300), QString::fromUtf8(text));
}

// `i` must be an index within `txt`, as the span does not check it.
QLineEdit* NoteWindow::headerBox(std::span<QLineEdit*> txt, int i, int x, int y, int w) {
  txt[size_t(i)] = placeChild<QLineEdit>(Frame1, QStringLiteral("Txt%1").arg(i), twips(x, y, w, 330));
  return txt[size_t(i)];
}

// The button follows the box after a gap of 10: x 1000 and width 1200 put it at 2210.
void NoteWindow::placeDateBox(int x, int y, int width) {
  MBox_Imp0 = placeChild<QLineEdit>(Frame1, QStringLiteral("MBox_Imp0"), twips(x, y, width, 330));
  Cmd_Date0 = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_Date0"), twips(x + width + 10, y, 300, 330),
                                      QStringLiteral("…"));
}

void NoteWindow::placeDepartmentButton(int x, int y) {
  Cmd_Part = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_Part"), twips(x, y, 300, 330), QStringLiteral("..."));
}

// The label fills the space up to the box, so `labelLeft` has to be smaller than `boxLeft`.
void NoteWindow::placeFindBox(int labelLeft, int boxLeft, int top, int boxWidth) {
  placeChild<QLabel>(this, QStringLiteral("Label_Find"), twips(labelLeft, top + 30, boxLeft - labelLeft, 300),
                     QStringLiteral("編號查詢："));
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(boxLeft, top, boxWidth, 330));
  setFindBox(TxtFind);
}

// Call it once, after the find box is placed: TxtFind is connected without a check, while an
// absent date or department button is skipped. A second call would connect everything twice.
void NoteWindow::wireNoteHeader(std::span<QLineEdit*> txt, QLineEdit* department,
                                const std::vector<std::pair<QWidget*, QWidget*>>& enter, TabWalk tabs) {
  onSignal(TxtFind, &QLineEdit::returnPressed, [this] { quickFindFrom(TxtFind); });
  // F4 anywhere in the window puts the focus on the line grid, on row 1, column 1.
  auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
  f4->setContext(Qt::WindowShortcut);
  onSignal(f4, &QShortcut::activated, [this] {
    fa->setFocus();
    // A grid with only its caption row has no cell (1, 1) to select.
    if (fa->Rows() > 1) fa->select(1, 1);
  });
  // The date picker on the box's date (today when it holds none); usable while adding or editing.
  if (Cmd_Date0)
    onSignal(Cmd_Date0, &QAbstractButton::clicked, [this] {
      if (!documentDialogs().pickDate) return;
      const std::optional<qint32> picked = documentDialogs().pickDate(this, DateStrToLong(MBox_Imp0->text()));
      if (picked) MBox_Imp0->setText(LongToDateStr(*picked));
    });
  // The department picker: the picked department's name, in every mode (while browsing it only shows and is not
  // stored).
  if (Cmd_Part && department)
    onSignal(Cmd_Part, &QAbstractButton::clicked, [this, department] {
      if (!documentDialogs().pickDepartment) return;
      const std::optional<QString> name = documentDialogs().pickDepartment(this);
      if (name && !name->isEmpty()) department->setText(*name);
    });
  std::map<QObject*, QWidget*> chain;
  // A box listed twice keeps its last target, because the later pair overwrites the map entry.
  for (const auto& [box, next] : enter) chain[box] = next;
  std::vector<QLineEdit*> phraseBoxes;
  for (QLineEdit* box : txt)
    if (box) phraseBoxes.push_back(box);
  // A key whose handling failed is taken: it goes no further.
  auto* filter = new HeaderKeyFilter(this, chain, phraseBoxes, [this] { return mode() != records::RecordMode::Browse; },
                                     guarded(true, [](const std::function<bool()>& take) { return take(); }));
  for (const auto& [box, next] : enter) box->installEventFilter(filter);
  // A box in both lists gets the filter installed twice; Qt keeps a single installation, so a key
  // is still handled once.
  for (QLineEdit* box : phraseBoxes) box->installEventFilter(filter);
  if (tabs == TabWalk::AlongEnter && !enter.empty()) records::orderTabsByEnter(enter.front().first, enter);
}

// `build` runs only after the options are accepted, so a cancelled print does not build the
// report.
void NoteWindow::printLines(const QString& title, const std::function<report::Report()>& build) {
  records::PrintRequest request;
  request.documentKind = title;
  if (!records::askPrintOptions(request)) return;
  report::Report printout = build();
  records::outputReport(printout, title, this);
}

}  // namespace ganu::documents
