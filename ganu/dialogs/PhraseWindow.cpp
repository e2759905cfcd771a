#include "ganu/dialogs/PhraseWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ganu/core/Databases.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "ganu/dialogs/DialogSupport.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::dialogs {

namespace {
const QString kEditorName = QStringLiteral("片語編輯");
constexpr int kButtonHeight = 400;
constexpr int kButtonWidth = 1335;
}  // namespace

PhraseWindow::PhraseWindow(PhraseLibrary library, Layout layout, QWidget* parent)
    : QDialog(parent), library_(library), layout_(std::move(layout)) {
  const int clientWidth = 120 + layout_.listWidth + 120;
  setFixedSize(platform::twipsToPx(this, clientWidth), platform::twipsToPx(this, layout_.buttonTop + kButtonHeight + 120));

  speedLabel = new QLabel(QStringLiteral("速查："), this);
  speedLabel->setObjectName(QStringLiteral("Label1"));
  speedLabel->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
  speedLabel->setGeometry(platform::twipsRect(this, 195, layout_.labelTop, 640, 260));
  for (size_t i = 0; i < layout_.filterLefts.size(); ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Txt(%1)").arg(i));
    box->setGeometry(platform::twipsRect(this, layout_.filterLefts[i], layout_.filterTop, layout_.filterWidths[i], 300));
    connect(box, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    Txt.push_back(box);
  }

  fa = new grid::FlexGrid(this);
  fa->setObjectName(QStringLiteral("fa"));
  fa->setGeometry(platform::twipsRect(this, 120, layout_.listTop, layout_.listWidth, 5355));
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setCols(int(layout_.columnWidths.size()));
  fa->setRows(1);
  fa->setWordWrap(true);
  fa->setEditable(grid::EditMode::Keyboard);  // typing in a cell edits it; a double-click picks
  fa->setTextMatrix(0, 0, QString());
  fa->setTextMatrix(0, 1, QStringLiteral("編號"));
  const QStringList texts = phraseTextColumns(library_);
  for (qsizetype i = 0; i < texts.size(); ++i) fa->setTextMatrix(0, int(i) + 2, texts[i]);
  for (int c = 0; c < fa->Cols(); ++c) {
    fa->setColWidth(c, layout_.columnWidths[size_t(c)]);
    fa->setColAlignment(c, c == 0 ? grid::Align::Center : grid::Align::Left);
    fa->setFixedAlignment(c, c == 0 ? grid::Align::Center : grid::Align::Left);
  }
  fa->onBeforeEdit = [this](int, int) { return allowed(QStringLiteral("mButton2")); };
  fa->onValidateEdit = [this](int row, int col, QString& text) { return editCell(row, col, text); };
  fa->onDblClick = [this] { pick(); };

  auto button = [this](const QString& caption, const QString& name, int left, int width) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(platform::twipsRect(this, left, layout_.buttonTop, width, kButtonHeight));
    b->setAutoDefault(false);
    return b;
  };
  Command1 = button(QStringLiteral("新  增 (&A)"), QStringLiteral("Command1"), 120, kButtonWidth);
  Command2 = button(QStringLiteral("刪  除 (&D)"), QStringLiteral("Command2"), 1560, kButtonWidth);
  Command3 = button(QStringLiteral("離  開 (&X)"), QStringLiteral("Command3"), 2880, kButtonWidth);
  Command4 = button(QStringLiteral("選         取 (&G)"), QStringLiteral("Command4"), 4560, layout_.pickWidth);
  connect(Command1, &QPushButton::clicked, this, &PhraseWindow::addPhrase);
  connect(Command2, &QPushButton::clicked, this, &PhraseWindow::deleteCurrent);
  connect(Command3, &QPushButton::clicked, this, &PhraseWindow::leave);
  connect(Command4, &QPushButton::clicked, this, &PhraseWindow::pick);
}

void PhraseWindow::showEvent(QShowEvent* event) {
  // The phrases are the window's opening read: unread, it does not open (its showing ends at once).
  if (!event->spontaneous()) platform::openingRead(*this, [this] { load(); });
  QDialog::showEvent(event);
}

void PhraseWindow::load() {
  setWindowTitle(layout_.caption + QStringLiteral(" [") + session().gUserName + QLatin1Char(']'));
  for (QString* result : results_) result->clear();
  // The editor is opened right after the main window's check of its function item, which leaves that item's
  // button rights in gFuncRights; the window keeps its own copy, so that opening another function later changes
  // nothing here.
  editorRights_.reset();
  if (!isModal()) editorRights_ = session().gFuncRights;

  loading_ = true;
  for (QLineEdit* box : Txt) box->clear();
  loading_ = false;
  records_ = openAllPhrases(library_);
  bind();
}

// The grid shows the table's columns in order after its row header.
constexpr int kPhraseRowHeader = 0;
constexpr int kPhraseFirstColumn = 1;

void PhraseWindow::bind() {
  fa->setRedraw(false);
  fa->setRows(1 + records_.rowCount());
  const QStringList columns = records_.columnNames();
  for (int r = 0; r < records_.rowCount(); ++r) {
    fa->setTextMatrix(r + 1, kPhraseRowHeader, QString());
    for (int c = kPhraseFirstColumn; c < fa->Cols() && c - kPhraseFirstColumn < columns.size(); ++c)
      fa->setTextMatrix(r + 1, c, NzStr(records_.value(r, columns[c - kPhraseFirstColumn])));
  }
  fa->setRedraw(true);
  if (records_.rowCount() > 0) fa->select(1, kPhraseFirstColumn);
}

void PhraseWindow::applyFilter() {
  if (loading_) return;
  QStringList filters;
  for (QLineEdit* box : Txt) {
    if (!CheckFilterText(box->text())) return;  // the list keeps its rows, the box its text
    filters << box->text();
  }
  try {
    records_ = openFilteredPhrases(library_, filters);
  } catch (const db::Error& e) {
    platform::showError(e);
    return;  // the list keeps its rows
  }
  bind();
}

bool PhraseWindow::allowed(const QString& buttonKey) const {
  if (!editorRights_) return true;
  return CheckButtonRight(*editorRights_, buttonKey, kEditorName) == 1;
}

bool PhraseWindow::editCell(int row, int col, QString& text) {
  const QStringList columns = records_.columnNames();
  if (row < 1 || row > records_.rowCount() || col < 1 || col > columns.size()) return false;
  const bool codeCell = columns[col - 1] == QStringLiteral("編號");
  // Every phrase keeps a code: an emptied code cell is refused with the add dialog's words, and keeps its code.
  if (codeCell && text.isEmpty()) {
    informUser(QStringLiteral("編號無資料！"), QStringLiteral("錯誤"));
    return false;
  }
  try {
    records_.moveTo(row - 1);
    // An emptied text cell holds no value.
    records_.setValue(columns[col - 1], text.isEmpty() ? QVariant() : QVariant(text));
    records_.update();
  } catch (const db::Error& e) {
    records_.cancelUpdate();
    if (codeCell && codeTakenByAnotherRow(text, row - 1)) {
      informUser(QStringLiteral("編號 ") + text + QStringLiteral(" 已存在！"), QStringLiteral("編號重複"));
    } else {
      platform::showError(e);
    }
    return false;  // the cell keeps its text
  }
  return true;
}

bool PhraseWindow::codeTakenByAnotherRow(const QString& code, int recordRow) const {
  // Codes compare as the table compares them, without regard to case; the row's own code does not count.
  if (text::codesEqual(NzStr(records_.value(recordRow, QStringLiteral("編號"))), code)) return false;
  try {
    return phraseCodeExists(library_, code);
  } catch (const db::Error&) {
    return false;  // the failure itself is shown instead
  }
}

void PhraseWindow::informUser(const QString& text, const QString& title) {
  platform::prompter().message(text, title, platform::Icon::Information, platform::Buttons::Ok);
}

void PhraseWindow::addPhrase() {
  if (!allowed(QStringLiteral("mButton1"))) return;
  const std::optional<QStringList> phrase = askNewPhrase();
  if (!phrase || phrase->isEmpty() || phrase->first().isEmpty()) return;
  try {
    // The record set may be closed when the table could not be read at opening.
    if (records_.columnNames().isEmpty()) records_ = openAllPhrases(library_);
    const QStringList columns = records_.columnNames();
    records_.addNew();
    for (qsizetype i = 0; i < phrase->size() && i < columns.size(); ++i) records_.setValue(columns[i], phrase->at(i));
    records_.update();
  } catch (const db::Error& e) {
    records_.cancelUpdate();
    bool duplicate = false;
    try {
      duplicate = phraseCodeExists(library_, phrase->first());
    } catch (const db::Error&) {
    }
    if (duplicate) {
      informUser(QStringLiteral("編號 ") + phrase->first() + QStringLiteral(" 已存在！"), QStringLiteral("編號重複"));
    } else {
      platform::showError(e);
    }
  }
  bind();  // the new row stands at the end until the next filter change
}

void PhraseWindow::deleteCurrent() {
  const int row = fa->Row();
  if (row < 1 || row > records_.rowCount()) return;  // nothing listed
  if (!allowed(QStringLiteral("mButton3"))) return;
  const QString code = NzStr(records_.value(row - 1, QStringLiteral("編號")));
  if (platform::prompter().message(QStringLiteral("確定刪除 ") + code + QStringLiteral(" 片語！"),
                                   QStringLiteral("確定刪除"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  try {
    deletePhrase(library_, code);
    records_.requery();
  } catch (const db::Error& e) {
    platform::showError(e);
  }
  bind();
}

void PhraseWindow::pick() {
  const int row = fa->Row();
  if (row < 1 || row > records_.rowCount()) return;  // nothing listed: nothing to pick
  const QStringList texts = phraseTextColumns(library_);
  for (size_t i = 0; i < results_.size() && qsizetype(i) < texts.size(); ++i)
    *results_[i] = NzStr(records_.value(row - 1, texts[qsizetype(i)]));
  accept();
}

void PhraseWindow::leave() {
  for (QString* result : results_) result->clear();
  reject();
}

}  // namespace ganu::dialogs
