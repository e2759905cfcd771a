/*
 * Edits one asset record: the header boxes are bound to columns through a field map, and the
 * depreciation lines below through a line map on the grid. The base window drives the record and
 * calls the overrides here to build, clear, show, check and save it. The ids in loadedLines_ are
 * noted when an asset is shown or saved and compared at the next save, so that lines stored by
 * others in between are kept. The grid ends in a blank entry line, which line editing, deleting
 * and printing rely on. Picking and stepping act outside Browse mode only.
 */
#include "ganu/accounting/assets/frmAccFAss.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <stdexcept>

#include "ganu/accounting/accounts/frmAccFgClassSel.h"
#include "ganu/accounting/assets/AssetPrint.h"
#include "ganu/accounting/assets/frmAccFAssSET.h"
#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::assets {

namespace {

// The depreciation account (0) or the expense account (1).
QString accountColumn(int i) { return i == 0 ? QStringLiteral("折舊科目") : QStringLiteral("費用科目"); }

// The number is typed by the user but starts from a proposal, which proposeNumber supplies. The
// detail table named here is the one the line map in buildForm writes.
records::RecordParameters assetParameters() {
  records::RecordParameters p;
  p.functionItem = 132;
  p.functionName = QStringLiteral("固定資產");
  p.title = QStringLiteral("固定資產管理");
  p.database = &Session::gConnAcct;
  p.headerTable = QStringLiteral("固定資產");
  // A deleted asset takes its history, so that an asset added later under its number starts without one; a
  // corrected number takes it along.
  p.detailTables = {QStringLiteral("固定資產明細")};
  p.numbering.kind = records::RecordNumbering::Kind::Typed;
  p.numbering.proposedByWindow = true;
  p.typedNumberOpenInEdit = true;
  p.failureForm = records::FailureForm::Execution;
  p.emptyDeleteText = QStringLiteral("固定資產資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除固定資產嗎?");
  p.widthTwips = 11950;
  p.heightTwips = 8400;
  return p;
}

documents::NoteLayout assetLayout() {
  documents::NoteLayout layout;
  layout.findSetting = QStringLiteral("AccFAssFind");
  layout.codeColumn = frmAccFAss::kAmount;
  layout.topTwips = 10;
  return layout;
}

// Keys of the record boxes seen before the header's Enter chain: `act` gets the box and the key and says whether the
// key is used up.
class BoxKeys : public QObject {
 public:
  BoxKeys(QObject* parent, std::function<bool(QObject*, int)> act) : QObject(parent), act_(std::move(act)) {}

 protected:
  // Returning true ends the key's handling; false lets it go on to the filters installed earlier
  // and to the box. Keys with Shift, Ctrl or Alt pass untouched, but the keypad flag is allowed,
  // as the Enter of the number pad carries it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    return act_(watched, key->key());
  }

 private:
  std::function<bool(QObject*, int)> act_;
};

}  // namespace

// Both dialogs are held as replaceable functions, and their callers test them before use, so
// either may be left empty. The settings dialog lives on the stack and blocks until closed, so
// runSettings can refill the lists right after it.
frmAccFAss::frmAccFAss(QWidget* parent) : NoteWindow(assetParameters(), assetLayout(), parent) {
  setObjectName(QStringLiteral("frmAccFAss"));
  pickAccount = [](QWidget* owner) { return accounts::pickQuickly(owner); };
  settingsDialog = [](QWidget* owner) {
    frmAccFAssSET dialog(owner);
    dialog.exec();
  };
}

QString frmAccFAss::amountFormat() const { return session().gAcctFmt; }

// Works only once setFieldMap has run. A column without a one-line text box is a programming error
// and throws, so a misspelt name in the Enter chain shows up as soon as the form is built.
QLineEdit* frmAccFAss::box(const char16_t* column) const {
  auto* found = qobject_cast<QLineEdit*>(fieldMap()->control(QString::fromUtf16(column)));
  if (!found) throw std::logic_error("the asset record holds no text box " + QString::fromUtf16(column).toStdString());
  return found;
}

// The order matters: frames and controls first, then the field map over them, then the line map on
// the grid, then the Enter chain and the key filters. The later steps look their boxes up by
// column name through the field map.
void frmAccFAss::buildForm() {
  placeFrames(QStringLiteral("固定資產"), QRect(120, 500, 11700, 3900), QStringLiteral("固定資產折舊明細 (F4)"),
              QRect(120, 4480, 11700, 3100));
  // Row tops within the frame, 400 twips apart; the rows are used from index 1, so that the index
  // is the row's number on the form.
  const int rowY[] = {0, 300, 700, 1100, 1500, 1900, 2300, 2700, 3100, 3500};
  const auto left = [&](const char* label, int i, int row, int width = 2200) {
    headerLabel(label, 120, rowY[row], 1000);
    return headerBox(Txt, i, 1120, rowY[row], width);
  };
  platform::limitTyping(left("編號：", 0, 1), 10);
  platform::limitTyping(left("名稱：", 1, 2), 30);
  left("數量：", 2, 3, 900);
  headerLabel("單位：", 2080, rowY[3], 620);
  // Ends before the middle group's "現況：" at 3500.
  Comb[3] = placeChild<QComboBox>(Frame1, QStringLiteral("Comb3"), twips(2700, rowY[3], 760, 330));
  left("廠商：", 3, 4);
  left("位置：", 4, 5);
  left("用途：", 5, 6);
  left("取得原價：", 6, 7);
  left("耐用年限：", 7, 8, 1900);
  // Two arrows of 165 twips stacked make up the height of one box, 330.
  UpDown1[0] = placeChild<QToolButton>(Frame1, QStringLiteral("UpDown1Up"), twips(3030, rowY[8], 290, 165));
  UpDown1[1] = placeChild<QToolButton>(Frame1, QStringLiteral("UpDown1Down"), twips(3030, rowY[8] + 165, 290, 165));
  UpDown1[0]->setArrowType(Qt::UpArrow);
  UpDown1[1]->setArrowType(Qt::DownArrow);
  // Without focus of their own, the arrows leave the cursor in the box where the user was typing.
  for (QToolButton* b : UpDown1) b->setFocusPolicy(Qt::NoFocus);
  left("預留殘值：", 8, 9);

  headerLabel("取得日期：", 3500, rowY[1], 1100);
  placeDateBox(4600, rowY[1], 1300);
  headerLabel("類型：", 3500, rowY[2], 1100);
  Comb[0] = placeChild<QComboBox>(Frame1, QStringLiteral("Comb0"), twips(4600, rowY[2], 2700, 330));
  headerLabel("現況：", 3500, rowY[3], 1100);
  Comb[1] = placeChild<QComboBox>(Frame1, QStringLiteral("Comb1"), twips(4600, rowY[3], 2700, 330));
  headerLabel("折舊方式：", 3500, rowY[4], 1100);
  Comb[2] = placeChild<QComboBox>(Frame1, QStringLiteral("Comb2"), twips(4600, rowY[4], 2700, 330));
  // Editable, so a stored value that is no longer in the list can still be shown and a new one
  // typed.
  for (QComboBox* c : Comb) c->setEditable(true);
  for (int i = 0; i < 2; ++i) {
    headerLabel(i == 0 ? "折舊科目：" : "費用科目：", 3500, rowY[5 + i], 1100);
    headerBox(Txt, 10 + i, 4600, rowY[5 + i], 1400);
    Command1[size_t(i)] = placeChild<QPushButton>(Frame1, QStringLiteral("Command1_%1").arg(i),
                                                   twips(6010, rowY[5 + i], 300, 330), QStringLiteral("..."));
    Command1[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    Lab[size_t(i)] = placeChild<QLabel>(Frame1, QStringLiteral("Lab%1").arg(i), twips(6400, rowY[5 + i] + 30, 5200, 300));
  }
  headerLabel("備註：", 3500, rowY[7], 1100);
  Txt12 = placeChild<QPlainTextEdit>(Frame1, QStringLiteral("Txt12"), twips(4600, rowY[7], 6900, 1130));
  // Tab moves on to the next control instead of putting a tab character into the remark.
  Txt12->setTabChangesFocus(true);

  headerLabel("改良日期：", 7800, rowY[1], 1100);
  MBox_Imp1 = placeChild<QLineEdit>(Frame1, QStringLiteral("MBox_Imp1"), twips(8900, rowY[1], 1300, 330));
  Cmd_Date1 = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_Date1"), twips(10210, rowY[1], 300, 330),
                                      QStringLiteral("…"));
  headerLabel("改良金額：", 7800, rowY[2], 1100);
  headerBox(Txt, 9, 8900, rowY[2], 2600);
  headerLabel("建立傳票：", 7800, rowY[3], 1100);
  LabNum = placeChild<QLabel>(Frame1, QStringLiteral("LabNum"), twips(8900, rowY[3] + 30, 2600, 300));
  placeLineGrid(QRect(120, 300, 11460, 2700));
  placeFindBox(8100, 9200, 90, 2000);

  auto* fields = new records::FieldMap(this);
  using records::Field;
  using records::FieldAccess;
  using records::FieldKind;
  const auto text = [&](const char16_t* column, QObject* control, bool keep = false) {
    fields->add(Field(QString::fromUtf16(column), control, FieldKind::Text, {}, FieldAccess::Edit, keep));
  };
  // A column and the box Txt(n) that shows it.
  const auto textIn = [&](const char16_t* column, int box) { text(column, Txt[size_t(box)]); };
  // The number boxes take any text; the save stores the number a text starts with, 0 when it starts with none.
  const auto numberIn = [&](const char16_t* column, int box) {
    fields->add(Field(QString::fromUtf16(column), Txt[size_t(box)], FieldKind::Number));
  };
  // The numbers are indexes into Txt and must agree with those given to headerBox above; a swapped
  // pair would store one box's content in the other's column.
  textIn(u"編號", 0);
  textIn(u"名稱", 1);
  numberIn(u"數量", 2);
  textIn(u"廠商", 3);
  textIn(u"位置", 4);
  textIn(u"用途", 5);
  numberIn(u"取得原價", 6);
  numberIn(u"耐用年限", 7);
  numberIn(u"預留殘值", 8);
  numberIn(u"改良金額", 9);
  textIn(u"折舊科目", 10);
  textIn(u"費用科目", 11);
  fields->add(Field(QStringLiteral("備註"), Txt12));
  fields->add(Field(QStringLiteral("取得日期"), MBox_Imp0, FieldKind::Date));
  fields->add(Field(QStringLiteral("改良日期"), MBox_Imp1, FieldKind::Date));
  text(u"類型", Comb[0], true);
  text(u"現況", Comb[1], true);
  text(u"折舊方式", Comb[2], true);
  text(u"單位", Comb[3], true);
  // From here on box() and fieldMap() find the controls; the chain and the filters below depend on
  // it.
  setFieldMap(fields);

  using records::LineColumn;
  using records::LineKind;
  // A figure that is no number is stored as 0; one cleared stays empty, as a line without its amount is none.
  const ::text::NonNumberRule zero = ::text::NonNumberRule::stored(0);
  records::LineMap& lines = setLineMap(*fa, {&Session::gConnAcct, QStringLiteral("固定資產明細")},
                                       {LineColumn(kItem, QStringLiteral("項次"), LineKind::LineNo),
                                        LineColumn(kAmount, QStringLiteral("折舊金額"), LineKind::Number, amountFormat(), zero),
                                        LineColumn(kAccumulated, QStringLiteral("累計折舊"), LineKind::Number, amountFormat(), zero),
                                        LineColumn(kYear, QStringLiteral("折舊年"), LineKind::Number, QStringLiteral("0"), zero),
                                        LineColumn(kMonth, QStringLiteral("折舊月"), LineKind::Number, {}, zero),
                                        LineColumn(kDate, QStringLiteral("折舊日期"), LineKind::Date),
                                        LineColumn(kNote, QStringLiteral("附註"))});
  // The amount decides whether a line counts, which keeps the blank entry line at the end out of
  // the record.
  lines.setRequiredColumn(kAmount);
  lines.layout = [this] { layoutGrid(); };

  // Each pair names a box and the one Enter leads to, from the acquisition date through the name
  // and the figures to the accounts and the remark.
  wireNoteHeader(Txt, nullptr,
                 {{MBox_Imp0, box(u"名稱")}, {box(u"名稱"), box(u"數量")}, {box(u"數量"), box(u"廠商")},
                  {box(u"廠商"), box(u"位置")}, {box(u"位置"), box(u"用途")}, {box(u"用途"), box(u"取得原價")},
                  {box(u"取得原價"), box(u"耐用年限")}, {box(u"耐用年限"), box(u"預留殘值")},
                  {box(u"預留殘值"), box(u"改良金額")}, {box(u"改良金額"), box(u"折舊科目")},
                  {box(u"折舊科目"), box(u"費用科目")}, {box(u"費用科目"), Txt12}});
  // Installed after the chain, so they see the keys first: Enter in 耐用年限 applies the residual value rule and the
  // arrow keys step it as the arrows do; Enter in an account box shows the account's name. The chain moves on.
  // Through the guard of the window's commands (a phrase read or stored, an account's name read); a key whose
  // handling failed is taken.
  auto* keys = new BoxKeys(this, guarded(true, [this](QObject* watched, int key) {
    // 備註 takes the phrase keys as the one-line boxes do: F5 appends a picked phrase while editing, F6 stores the
    // selected text in any mode.
    if (watched == Txt12 && key == Qt::Key_F6) {
      // Qt marks line breaks in selected text with U+2029, so they are turned into plain newlines
      // before the phrase is stored.
      SavePhraseFromSelection(Txt12->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
      return true;
    }
    // The key is used up even in Browse mode, without a picker or when no phrase is chosen; only
    // the insertion depends on these.
    if (watched == Txt12 && key == Qt::Key_F5) {
      if (mode() != records::RecordMode::Browse && documents::documentDialogs().pickPhrase) {
        const QString phrase = documents::documentDialogs().pickPhrase(this);
        if (!phrase.isEmpty()) {
          // Moves to the end first, as the text would otherwise land at the cursor or replace a
          // selection.
          Txt12->moveCursor(QTextCursor::End);
          Txt12->insertPlainText(phrase);
        }
      }
      return true;
    }
    // Everything below changes the record or refreshes what belongs to it, so Browse mode lets
    // these keys through. F6 is handled above because storing a phrase leaves the record
    // untouched.
    if (mode() == records::RecordMode::Browse) return false;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const records::FieldMap& f = *fieldMap();
    // Enter applies the rule and falls through to false, so that the chain still moves on; the
    // arrow keys are used up here.
    if (watched == f.control(QStringLiteral("耐用年限"))) {
      if (enter) applyResidualRule();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        stepLife(key == Qt::Key_Up ? 1 : -1);
        return true;
      }
    }
    for (int i = 0; i < 2; ++i)
      if (enter && watched == f.control(accountColumn(i))) showAccountName(i);
    return false;
  }));
  // These boxes and the remark share one filter object, which tells them apart by the watched
  // control.
  for (const QString& column : {QStringLiteral("耐用年限"), accountColumn(0), accountColumn(1)})
    fieldMap()->control(column)->installEventFilter(keys);
  Txt12->installEventFilter(keys);
  onSignal(UpDown1[0], &QToolButton::clicked, [this] { stepLife(1); });
  onSignal(UpDown1[1], &QToolButton::clicked, [this] { stepLife(-1); });
  for (int i = 0; i < 2; ++i)
    onSignal(Command1[size_t(i)], &QPushButton::clicked, [this, i] { pickAccountInto(i); });
  onSignal(Cmd_Date1, &QPushButton::clicked, [this] {
    if (!documents::documentDialogs().pickDate) return;
    const std::optional<qint32> picked = documents::documentDialogs().pickDate(this, DateStrToLong(MBox_Imp1->text()));
    if (picked) MBox_Imp1->setText(LongToDateStr(*picked));
  });
  // The item column is closed even while editing, because the grid numbers its lines itself.
  fa->onBeforeEdit = [this](int, int col) { return mode() != records::RecordMode::Browse && col != kItem; };
  fa->onAfterEdit = [this](int row, int col) { afterLineEdit(row, col); };
  fa->onKeyDown = [this](QKeyEvent* key) { return gridKey(key); };
  // The picked date is written by code, so afterLineEdit is called by hand to do what follows a
  // typed edit: number the line, add a new blank one if needed and move the cursor.
  fa->onCellButtonClick = guarded([this](int row, int col) {
    if (col != kDate || mode() == records::RecordMode::Browse || !documents::documentDialogs().pickDate) return;
    const std::optional<qint32> picked =
        documents::documentDialogs().pickDate(this, DateStrToLong(fa->TextMatrix(row, kDate)));
    if (picked) {
      fa->setTextMatrix(row, kDate, LongToDateStr(*picked));
      afterLineEdit(row, kDate);
    }
  });
}

// Leaves the title row and one blank entry line. afterLineEdit appends the next blank line once
// this one is used.
void frmAccFAss::layoutGrid() {
  using grid::Align;
  fa->Clear();
  fa->setCols(7);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(12);
  const std::vector<grid::GridColumn> columns = {
      {"", 280, Align::Center},         {"折舊金額", 2000, Align::Right},
      {"累計折舊", 2000, Align::Right}, {"折舊年", 1000, Align::Right},
      {"折舊月", 1000, Align::Right},   {"折舊日期", 1600, Align::Left},
      {"附註", 3200, Align::Left}};
  grid::setColumns(*fa, columns);
  for (int c : {kAmount, kAccumulated, kYear, kMonth}) fa->setColDataType(c, grid::ColType::Number);
  // Gives the date cells the button that onCellButtonClick answers.
  fa->setColComboList(kDate, QStringLiteral("..."));
}

// The masks follow the session's date setting, and a date put into a box afterwards has to fit its
// mask.
void frmAccFAss::prepareWindow() {
  fillAssetLists();
  for (QLineEdit* date : {MBox_Imp0, MBox_Imp1}) date->setInputMask(DateInputMask(session().gDateMask));
}

// Adding items to an empty combo box makes Qt select the first, so the texts are blanked once the
// lists are filled. Whatever the four boxes showed before is gone after this call.
void frmAccFAss::fillAssetLists() {
  for (QComboBox* c : Comb) c->clear();
  Comb[3]->addItems(UnitChoices());
  Comb[1]->addItems(AssetStatuses());
  Comb[2]->addItems(DepreciationMethods());
  Comb[0]->addItems(AssetTypeChoices());
  for (QComboBox* c : Comb) c->setEditText(QString());
}

QString frmAccFAss::proposeNumber() { return NextAssetNumber(platform::clock().today()); }

// Type, status and method start on the first entry of their lists, or empty when a list has none;
// the unit gets no default. A new asset has no stored lines, so the noted ids are dropped.
void frmAccFAss::prepareNewRecord() {
  session().services.setBusyCursor(true);
  for (const char16_t* column : {u"用途", u"取得原價", u"耐用年限"})
    fieldMap()->setText(QString::fromUtf16(column), QStringLiteral("0"));
  for (int i = 0; i < 3; ++i) Comb[size_t(i)]->setEditText(Comb[size_t(i)]->count() > 0 ? Comb[size_t(i)]->itemText(0) : QString());
  lineMap()->reset();
  loadedLines_.clear();
  session().services.setBusyCursor(false);
}

// The base clears first, so that today's date is still there afterwards. The account names and the
// voucher label are not in the field map and have to be emptied here.
void frmAccFAss::clearForm() {
  RecordWindow::clearForm();
  MBox_Imp0->setText(FormatDispDate(platform::clock().today()));
  MBox_Imp1->setText(LongToDateStr(0));
  for (QLabel* l : Lab) l->clear();
  LabNum->clear();
  loadedLines_.clear();
}

// The grid is not redrawn while the lines are filled in. The line ids noted here are the state the
// user starts from; writeDetails compares against them.
void frmAccFAss::showRecord() {
  session().services.setBusyCursor(true);
  fa->setRedraw(false);
  RecordWindow::showRecord();
  fa->setRedraw(true);
  session().services.setBusyCursor(false);
  loadedLines_ = StoredLineIds(fieldMap()->text(QStringLiteral("編號")));
  LabNum->setText(records().value(QStringLiteral("建立傳票")).toString());
  // The label is emptied first because showAccountName leaves it alone for an empty or unknown
  // code; the account name of the record shown before would stay otherwise.
  for (int i = 0; i < 2; ++i) {
    Lab[size_t(i)]->clear();
    showAccountName(i);
  }
}

// Writes the label only when the code is found, so an unknown code typed with Enter keeps the
// earlier name on show.
void frmAccFAss::showAccountName(int i) {
  const QString code = fieldMap()->text(accountColumn(i));
  if (code.isEmpty()) return;
  if (const std::optional<accounts::Account> account = accounts::AccountByCode(code))
    Lab[size_t(i)]->setText(account->name);
}

// The name comes with the pick, so no account has to be read. Nothing changes when the user
// chooses none.
void frmAccFAss::pickAccountInto(int i) {
  if (mode() == records::RecordMode::Browse || !pickAccount) return;
  const accounts::AccountPick pick = pickAccount(this);
  if (!pick.chosen()) return;
  fieldMap()->setText(accountColumn(i), pick.code);
  Lab[size_t(i)]->setText(pick.name);
}

// When the rule yields no value, the residual already in the box stays.
void frmAccFAss::applyResidualRule() {
  // The cost and the life as the asset stores them ("1 200" is 1200).
  const records::FieldMap& f = *fieldMap();
  const std::optional<double> residual =
      ResidualValue(f.value(QStringLiteral("取得原價")).toDouble(), f.value(QStringLiteral("耐用年限")).toDouble());
  if (residual) f.setText(QStringLiteral("預留殘值"), ::text::numberText(*residual));
}

// Moves the life by one year and recalculates the residual from it. Stepping down is refused below
// 1, so a life of 1 can go to 0, while 0.5 or 0 stays and cannot turn negative.
void frmAccFAss::stepLife(int step) {
  if (mode() == records::RecordMode::Browse) return;
  const double life = fieldMap()->value(QStringLiteral("耐用年限")).toDouble();
  if (step < 0 && life < 1) return;
  fieldMap()->setText(QStringLiteral("耐用年限"), ::text::numberText(life + step));
  applyResidualRule();
}

// Runs after typed edits and picked dates alike: it formats a figure, grows the grid when the
// blank last line was used, then moves the cursor.
void frmAccFAss::afterLineEdit(int row, int col) {
  if (col == kAmount || col == kAccumulated) {
    const QString typed = fa->TextMatrix(row, col);
    if (!typed.isEmpty() && ::text::readTypedNumber(typed))
      fa->setTextMatrix(row, col, grid::formatNumber(::text::readNumber(typed), amountFormat()));
  }
  // With 4 rows, an edit in row 3 gives that line item 3 and adds row 4 as the new blank line.
  // This has to come before the cursor moves, since the step to the next line needs a row to land
  // on.
  if (row == fa->Rows() - 1) {
    fa->setTextMatrix(row, kItem, QString::number(row));
    fa->setRows(fa->Rows() + 1);
  }
  // The cursor walks the line, then to the next line's amount.
  if (col < kNote)
    fa->select(row, col + 1);
  else
    fa->select(row + 1, kAmount);
}

void frmAccFAss::deleteLine() {
  const int row = fa->Row();
  if (row < 1 || row >= fa->Rows() - 1) return;
  fa->RemoveItem(row);
  for (int r = 1; r < fa->Rows() - 1; ++r) fa->setTextMatrix(r, kItem, QString::number(r));
}

// True tells the grid that the key is used up. Delete removes the whole line, and does so outside
// Browse mode only.
bool frmAccFAss::gridKey(QKeyEvent* key) {
  if (mode() == records::RecordMode::Browse) return false;
  if (key->key() == Qt::Key_Delete) {
    deleteLine();
    return true;
  }
  return false;
}

bool frmAccFAss::validateSave() {
  // A cell still being edited must reach the grid first, or the checks and the save would miss it.
  fa->commitEditor();
  if (!checkNumberFilled()) return false;
  if (fieldMap()->text(QStringLiteral("名稱")).isEmpty()) {
    platform::inform(QStringLiteral("名稱空白,請重新輸入!"), QStringLiteral("名稱空白"));
    focusField(QStringLiteral("名稱"));
    return false;
  }
  if (!checkLineTexts(kAmount)) return false;
  const QString number = fieldMap()->text(QStringLiteral("編號"));
  // Asked only for a new asset whose number is no longer the proposed one. A null scalar means
  // that no row has this number.
  if (mode() == records::RecordMode::Adding && !recordController().showsProposedNumber() &&
      !openConnection(&Session::gConnAcct)
           .scalar(QStringLiteral("SELECT 1 FROM 固定資產 WHERE 編號 = ?"), {number})
           .isNull()) {
    platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
    focusBox(numberBox());
    return false;
  }
  // A line finished without its 項次 gets the next one above the highest shown.
  int highest = 0;
  // The highest item must be known before any is given out: with items 1, 2, 5 and one empty, the
  // empty one gets 6, not a number already in use. Rows without an amount get none.
  for (int r = 1; r < fa->Rows(); ++r) highest = std::max(highest, int(::text::readNumber(fa->TextMatrix(r, kItem))));
  for (int r = 1; r < fa->Rows(); ++r)
    if (!fa->TextMatrix(r, kAmount).isEmpty() && fa->TextMatrix(r, kItem).isEmpty())
      fa->setTextMatrix(r, kItem, QString::number(++highest));
  return true;
}

// The lines added by others are read before the base writes the grid's lines and stored after it,
// so the two sets can be told apart. A new asset has none to keep.
void frmAccFAss::writeDetails(SaveRun& run) {
  const QString number = fieldMap()->text(QStringLiteral("編號"));
  // Lines stored since the asset was shown (the depreciation run's) are read inside the run and kept.
  const std::vector<AssetLine> kept = mode() == records::RecordMode::Editing
                                          ? LinesWrittenMeanwhile(run, number, loadedLines_)
                                          : std::vector<AssetLine>{};
  RecordWindow::writeDetails(run);
  StoreKeptLines(run, number, kept);
}

// The base switches its own controls first; the lists, dates and buttons added by this window
// follow here.
void frmAccFAss::applyModeEditability(records::RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  const bool editing = mode != records::RecordMode::Browse;
  for (QComboBox* c : Comb) c->setEnabled(editing);
  // The casts give the list one common type, as a line edit and a push button share only QWidget.
  for (QWidget* w : {static_cast<QWidget*>(MBox_Imp0), static_cast<QWidget*>(MBox_Imp1),
                     static_cast<QWidget*>(Cmd_Date0), static_cast<QWidget*>(Cmd_Date1)})
    w->setEnabled(editing);
  for (QToolButton* b : UpDown1) b->setEnabled(editing);
  for (QPushButton* b : Command1) b->setEnabled(editing);
  // The detail frame stays enabled in Browse mode so that the lines can still be scrolled;
  // onBeforeEdit and gridKey refuse the changes instead.
  Frame2->setEnabled(true);
}

void frmAccFAss::recordSaved() {
  // The save has written lines of its own. Without noting their ids, the next save would take them
  // for lines stored by others.
  loadedLines_ = StoredLineIds(fieldMap()->text(QStringLiteral("編號")));
  TxtFind->setFocus();
}

void frmAccFAss::focusAfterCancel() { TxtFind->setFocus(); }

// The number comes proposed, so filling in starts at the name.
QWidget* frmAccFAss::firstBoxToFill() const { return box(u"名稱"); }

// Prints what the boxes and the grid show at the moment, including edits not yet saved.
void frmAccFAss::printRecord() {
  printLines(QStringLiteral("固定資產管理 列印"), [this] {
    const records::FieldMap& f = *fieldMap();
    AssetPrintHeader h;
    h.number = f.text(QStringLiteral("編號"));
    h.acquired = f.text(QStringLiteral("取得日期"));
    h.life = f.text(QStringLiteral("耐用年限"));
    h.location = f.text(QStringLiteral("位置"));
    h.name = f.text(QStringLiteral("名稱"));
    h.quantity = f.text(QStringLiteral("數量"));
    h.supplier = f.text(QStringLiteral("廠商"));
    h.type = f.text(QStringLiteral("類型"));
    h.use = f.text(QStringLiteral("用途"));
    h.cost = f.text(QStringLiteral("取得原價"));
    h.residual = f.text(QStringLiteral("預留殘值"));
    std::vector<AssetPrintLine> lines;
    // Stops before the last row, the blank entry line, which would print as an empty line.
    for (int r = 1; r < fa->Rows() - 1; ++r)
      lines.push_back({fa->TextMatrix(r, kAmount), fa->TextMatrix(r, kAccumulated), fa->TextMatrix(r, kYear),
                       fa->TextMatrix(r, kMonth), fa->TextMatrix(r, kDate), fa->TextMatrix(r, kNote)});
    return AssetReport(h, lines);
  });
}

// The dialog may have changed the choices, so the lists are read again whether or not it was
// shown.
void frmAccFAss::runSettings() {
  if (settingsDialog) settingsDialog(this);
  fillAssetLists();
}

}  // namespace ganu::assets
