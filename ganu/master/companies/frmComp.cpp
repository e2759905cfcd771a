/*
 * Edits the company records on top of RecordWindow, which is given the parameters of
 * companyWindow() and works through the overrides here. The constructor builds the boxes, binds
 * them to columns in fields_ and describes the keyboard walk in entry_; later code reaches the
 * boxes by column name through that map. Saving passes validateSave and then planSave, which makes
 * the company's database folder before the row is written. settings_ is shared by the numbering,
 * the short-name proposal, the phrase lists and the helper switch, and is read again after the
 * settings dialog.
 */
#include "ganu/master/companies/frmComp.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <stdexcept>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/DataFolder.h"
#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"
#include "ganu/core/SystemParameters.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/master/companies/CompanyCard.h"
#include "ganu/master/companies/frmCompSET.h"
#include "ganu/master/staff/FieldEntry.h"
#include "ganu/records/RecordPrint.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"

namespace ganu::companies {

using text::u;

namespace {

using platform::inform;

records::RecordParameters companyWindow() {
  records::RecordParameters p;
  p.functionItem = 9;
  p.functionName = u("公司");
  p.title = u("公司管理");
  p.database = &Session::gConnCompany;  // 公司 lives in GanuA, whichever company is logged in
  p.headerTable = u("公司");
  p.numbering.kind = records::RecordNumbering::Kind::CompanyCode;
  p.numbering.settingSection = u("Settings");
  // The same stored switch that CompanySettings reads as generatedCodes, so the numbering and the
  // settings dialog go by one value.
  p.numbering.settingKey = u("CompSet1");
  p.typedNumberOpenInEdit = true;
  p.emptyDeleteText = u("公司資料庫不允許全部刪除！");
  p.deleteQuestion = u("確定要刪除公司嗎?");
  p.deleteTitle = u("確認刪除維修");
  p.widthTwips = 12060;
  p.heightTwips = 7320;  // the frames end at 6840, the status bar below them
  return p;
}

// The columns of CusTxt(0) to CusTxt(22); CusTxt(20) is the memo.
const char* const kColumns[23] = {"編號",     "名稱",     "簡稱",     "發票抬頭", "公司郵號", "公司地址",
                                  "電話",     "傳真",     "統一編號", "結帳日",   "英文郵號", "英文地址",
                                  "發票郵號", "發票地址", "Email",    "網址",     "備註一",   "負責人",
                                  "連絡人",   "連絡電話", "備註二",   "外語名稱", "區碼"};
// The entry limits of the boxes; 0: none.
const int kLimits[23] = {5, 40, 10, 40, 3, 50, 30, 30, 8, 2, 3, 0, 3, 0, 50, 0, 0, 8, 8, 20, 0, 50, 4};
// The index of 結帳日 in kColumns, kLimits and CusTxt; the three must keep the same order.
constexpr int kClosingDay = 9;

}  // namespace

// The order matters: mapFields binds the boxes that buildFrames made, and describeEntry finds its
// controls through the map.
frmComp::frmComp(QWidget* parent) : RecordWindow(companyWindow(), parent) {
  setObjectName(u("frmComp"));
  setWindowTitle(u("公司資料管理"));
  buildFrames();
  mapFields();
  describeEntry();
  fitCaptions(this);
}

// Places everything in twips on a grid of 390 per row, so top(5) is 180 + 1950 = 2130. Both
// columns of frames end at 6840: 4680 + 2160 on the left and 840 + 6000 on the right. A box number
// is the column's index in kColumns, not its place on the screen, which is why box 21 (外語名稱)
// stands in the third row.
void frmComp::buildFrames() {
  const int row = 390;
  Frame[0] = placeChild<QGroupBox>(this, u("Frame1"), twips(120, 840, 6120, 3780));
  Frame[1] = placeChild<QGroupBox>(this, u("Frame2"), twips(120, 4680, 6120, 2160));
  Frame[2] = placeChild<QGroupBox>(this, u("Frame3"), twips(6360, 840, 5580, 6000));
  const auto label = [&](QGroupBox* frame, const QString& name, int x, int y, int w, const char* text) {
    placeChild<QLabel>(frame, name, twips(x, y + 30, w, 300), u(text));
  };
  const auto box = [&](QGroupBox* frame, int i, int x, int y, int w) {
    CusTxt[i] = placeChild<QLineEdit>(frame, QStringLiteral("CusTxt%1").arg(i), twips(x, y, w, 330));
    // A limit of 0 leaves the box without a typing limit.
    if (kLimits[i] > 0) platform::limitTyping(CusTxt[i], kLimits[i]);
  };
  const auto top = [row](int i) { return 180 + row * i; };

  QGroupBox* f1 = Frame[0];
  const char* const captions1[] = {"編號：", "名稱：", "外語名稱：", "簡稱：", "發票抬頭：",
                                   "公司地址：", "電話：", "傳真：", "統一編號："};
  for (int i = 0; i < 9; ++i) label(f1, QStringLiteral("Lab1_%1").arg(i), 120, top(i), 1080, captions1[i]);
  box(f1, 0, 1200, top(0), 1200);
  box(f1, 1, 1200, top(1), 4800);
  box(f1, 21, 1200, top(2), 4800);
  box(f1, 2, 1200, top(3), 2400);
  box(f1, 3, 1200, top(4), 4800);
  box(f1, 4, 1200, top(5), 600);
  box(f1, 5, 1860, top(5), 4140);
  box(f1, 6, 1200, top(6), 2400);
  box(f1, 7, 1200, top(7), 2400);
  box(f1, 8, 1200, top(8), 1500);
  label(f1, u("Lab1_9"), 3840, top(8), 900, "結帳日：");
  box(f1, kClosingDay, 4740, top(8), 600);
  for (int i = 0; i < 2; ++i) {
    UpDown2[size_t(i)] = placeChild<QToolButton>(f1, QStringLiteral("UpDown2_%1").arg(i),
                                                 twips(5370 + 300 * i, top(8), 270, 330));
    UpDown2[size_t(i)]->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
    // Without focus of their own the arrows leave the cursor in the box being edited.
    UpDown2[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    // i is captured by value because the handler runs long after the loop; arrow 0 steps up, arrow
    // 1 down.
    onSignal(UpDown2[size_t(i)], &QToolButton::clicked, [this, i] { stepClosingDay(i == 0 ? 1 : -1); });
  }

  QGroupBox* f2 = Frame[1];
  const char* const captions2[] = {"英文地址：", "發票地址：", "Email：", "網址：", "備註一："};
  for (int i = 0; i < 5; ++i) label(f2, QStringLiteral("Lab2_%1").arg(i), 120, top(i), 1080, captions2[i]);
  box(f2, 10, 1200, top(0), 600);
  box(f2, 11, 1860, top(0), 4140);
  box(f2, 12, 1200, top(1), 600);
  box(f2, 13, 1860, top(1), 3660);
  Command1 = placeChild<QPushButton>(f2, u("Command1"), twips(5580, top(1), 420, 330), u("同"));
  Command1->setToolTip(u("同公司地址"));
  box(f2, 14, 1200, top(2), 4800);
  box(f2, 15, 1200, top(3), 4800);
  box(f2, 16, 1200, top(4), 4800);

  QGroupBox* f3 = Frame[2];
  const char* const captions3[] = {"行業別：", "負責人：", "連絡人：", "職稱：", "連絡電話：", "區碼：", "建檔日：",
                                   "備註二："};
  for (int i = 0; i < 8; ++i) label(f3, QStringLiteral("Lab3_%1").arg(i), 120, top(i), 1080, captions3[i]);
  const auto combo = [&](int i, int y) {
    Cmb_Cus[size_t(i)] = placeChild<QComboBox>(f3, QStringLiteral("Cmb_Cus%1").arg(i), twips(1200, y, 2400, 330));
    Cmb_Cus[size_t(i)]->setEditable(true);
    // A typed text stays in the box and is not added to the list, whose phrases come from the
    // settings.
    Cmb_Cus[size_t(i)]->setInsertPolicy(QComboBox::NoInsert);
  };
  combo(0, top(0));
  box(f3, 17, 1200, top(1), 2400);
  box(f3, 18, 1200, top(2), 2400);
  combo(1, top(3));
  box(f3, 19, 1200, top(4), 2400);
  box(f3, 22, 1200, top(5), 1200);
  MBox_Imp0 = placeChild<QLineEdit>(f3, u("MBox_Imp0"), twips(1200, top(6), 1800, 330));
  Cmd_Date0 = placeChild<QPushButton>(f3, u("Cmd_Date0"), twips(3030, top(6), 420, 330), u("…"));
  // Takes the place of box 20, so the loops over the columns must pass over that index.
  Memo = placeChild<QPlainTextEdit>(f3, u("CusTxt20"), twips(1200, top(7), 4200, 2700));
  // Enter makes a new line in the memo, so Tab is the key that leaves it.
  Memo->setTabChangesFocus(true);

  onSignal(Command1, &QPushButton::clicked, [this] { copyCompanyAddress(); });
  onSignal(Cmd_Date0, &QPushButton::clicked, [this] { dialogs::datePickerInput(MBox_Imp0); });
}

void frmComp::mapFields() {
  records::FieldStyle style;
  style.selectOnFocus = true;
  fields_ = new records::FieldMap(this, style);
  using records::Field;
  using records::FieldKind;
  // In column order: each postcode before its address, so that a lookup the postcode starts is overwritten by
  // the stored address.
  for (int i = 0; i < 23; ++i) {
    // No line edit is made for index 20; its column 備註二 is bound to Memo after the loop.
    if (i == 20) continue;
    // The closing day's text is converted by the write, which refuses a text that is no number.
    fields_->add(i == kClosingDay ? Field::numberOrRefusal(u(kColumns[i]), CusTxt[i]) : Field(u(kColumns[i]), CusTxt[i]));
  }
  fields_->add(Field(u("備註二"), Memo));
  fields_->add(Field(u("行業別"), Cmb_Cus[0]));
  fields_->add(Field(u("職稱"), Cmb_Cus[1]));
  fields_->add(Field(u("建檔日"), MBox_Imp0, FieldKind::Date));
  setFieldMap(fields_);
  // textChanged fires for typed text and also when code sets the text, such as when a chosen
  // address is filled in; postcodeChanged therefore checks for editing itself.
  onSignal(box(u("公司郵號")), &QLineEdit::textChanged, [this] { postcodeChanged(); });
}

void frmComp::describeEntry() {
  staff::EntryRules rules;
  rules.enterInBrowse = true;
  // Both rules are asked through functions, so a change of mode or of the helper setting counts
  // without describing the boxes again.
  rules.editing = [this] { return editing(); };
  rules.helperOn = [this] { return settings_.helperInput; };
  entry_ = new staff::FieldEntry(this, rules);
  // Enter (or Down) walks the boxes in this order and Up walks back; the two lists' boxes lead into the walk.
  const char* const walk[] = {"編號",     "名稱",     "外語名稱", "簡稱",     "發票抬頭", "公司郵號", "公司地址",
                              "電話",     "傳真",     "統一編號", "結帳日",   "英文郵號", "英文地址", "發票郵號",
                              "發票地址", "Email",    "網址",     "備註一",   "行業別",   "負責人",   "連絡人",
                              "職稱",     "連絡電話", "區碼",     "備註二"};
  const auto at = [this](const char* column) { return static_cast<QWidget*>(fields_->control(u(column))); };
  // Digits only: the postcodes and the tax number.
  const auto digits = [](const QString& c) {
    return c == u("公司郵號") || c == u("統一編號") || c == u("英文郵號") || c == u("發票郵號");
  };
  const auto helped = [](const char* column) {
    // Columns 4 to 16 run from 公司郵號 to 備註一, the same ones helperInput knows an input for. A column
    // added to one place must be added to the other.
    for (int i = 4; i <= 16; ++i)
      if (u(kColumns[i]) == u(column)) return true;
    return false;
  };
  // Stops one short of the end because each entry needs a following box; the last, the memo, gets
  // its own entry below.
  for (size_t i = 0; i + 1 < std::size(walk); ++i) {
    QWidget* box = at(walk[i]);
    if (box == Cmb_Cus[0] || box == Cmb_Cus[1]) continue;  // a list leads on by its own entry below
    staff::EntryBox e;
    e.box = box;
    e.next = at(walk[i + 1]);
    // The first box has nothing before it. A box after a list, such as 負責人, still gets the list as
    // its previous one.
    e.previous = i == 0 ? nullptr : at(walk[i - 1]);
    e.digitsOnly = digits(u(walk[i]));
    if (helped(walk[i])) e.helper = [this, column = u(walk[i])] { helperInput(column); };
    entry_->add(e);
  }
  // The memo keeps Enter and the arrows for its lines.
  entry_->add({Memo, nullptr, nullptr, false, {}});
  entry_->add({at("行業別"), at("負責人"), nullptr, false, {}});
  entry_->add({at("職稱"), at("連絡電話"), nullptr, false, {}});
}

// --- Start, settings ----------------------------------------------------------------------------------------

void frmComp::prepareWindow() {
  platform::CenterForm(this);
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
  loadSettings();
}

// Runs when the window is prepared and again after the settings dialog. The lists are cleared
// first because addItems appends and would show each phrase twice.
void frmComp::loadSettings() {
  settings_ = CompanySettings::load();
  Cmb_Cus[0]->clear();
  Cmb_Cus[0]->addItems(settings_.industries);
  Cmb_Cus[1]->clear();
  Cmb_Cus[1]->addItems(settings_.titles);
}

// The date button is no field of the map, so its state is set here after the base class has dealt
// with its own controls.
void frmComp::applyModeEditability(RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  Cmd_Date0->setEnabled(mode != RecordMode::Browse);
}

// --- New and save ------------------------------------------------------------------------------------------

QString frmComp::proposeNumber() { return GetNextCodeA(u("公司"), settings_.prefix, settings_.width()); }

void frmComp::prepareNewRecord() {
  // Each list starts on its first phrase, and the edit text is set as well because the boxes are
  // editable. A list without phrases gets index -1, no selection.
  for (QComboBox* c : Cmb_Cus) {
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    if (c->count() > 0) c->setEditText(c->itemText(0));
  }
  fields_->setText(u("結帳日"), QStringLiteral("25"));
  MBox_Imp0->setText(LongToDateStr(DateToLong(platform::clock().today())));
}

// The checks run from the code to the questions that need other records, and the first that fails
// puts the cursor in its box and ends the save. The closing day alone fails by an exception
// instead of a message and false.
bool frmComp::validateSave() {
  const QString number = fields_->text(u("編號"));
  if (number.isEmpty()) {
    inform(u("編號空白,請重新輸入!"), u("編號空白"));
    box(u("編號"))->setFocus();
    return false;
  }
  // The code names the company's folder: a separator, "..", or a drive would put it elsewhere.
  if (!isPlainName(number) || number.trimmed() != number) {
    inform(u("編號不可做為資料夾名稱（不可含有 / \\ : 或 ..），請重新輸入！"), u("編號錯誤"));
    box(u("編號"))->setFocus();
    return false;
  }
  if (fields_->text(u("名稱")).isEmpty()) {
    inform(u("名稱空白,請重新輸入!"), u("名稱空白"));
    box(u("名稱"))->setFocus();
    return false;
  }
  // The closing day is a number column: an empty box or a text is not stored as 0, the save fails as writing
  // the row would.
  if (!text::readWholeNumber(fields_->text(u("結帳日")))) {
    // The focus is set before the throw, since nothing after it runs.
    box(u("結帳日"))->setFocus();
    throw ConversionError::typeMismatch();
  }
  // Asks the user about a name already in use; a refusal leads back to the name box and stops the
  // save.
  if (!ConfirmDuplicateNameA(u("公司"), number, fields_->text(u("名稱")), modeText())) {
    box(u("名稱"))->setFocus();
    return false;
  }
  // Only a code typed for a new record is looked up here; an edited record would find itself, and
  // a generated code was not chosen by the user.
  if (mode() == RecordMode::Adding && !numbersAutomatic() && CodeExistsInCompanyDb(u("公司"), number)) {
    inform(u("編號重複，請重新輸入！"), u("編號重複"));
    box(u("編號"))->setFocus();
    return false;
  }
  return true;
}

// Existed and Created both let the save go on, so saving a company that has its folder copies
// nothing. Only Stopped gives nullopt, which ends the save.
std::optional<records::RecordPostings> frmComp::planSave() {
  // The folder first: a company row is never stored without its databases. A failure is raised to the
  // command's error box and nothing is written; a copy the user stopped writes nothing either.
  if (CreateCompanyFolder(fields_->text(u("編號")), copier_) == FolderOutcome::Stopped) return std::nullopt;
  // Empty postings mean that the save goes on with nothing further to post, unlike nullopt.
  return records::RecordPostings{};
}

// Gives the message and focus of the check in validateSave for a duplicate that comes back as an
// error.
void frmComp::reportDuplicateNumber(const platform::ErrorText&) {
  inform(u("編號重複，請重新輸入！"), u("編號重複"));
  box(u("編號"))->setFocus();
}

bool frmComp::canDelete() {
  // With two companies one may go; the last one stays.
  if (records().rowCount() <= 1) {
    inform(u("公司資料庫不允許全部刪除！"), u("無法刪除"));
    return false;
  }
  // A0001 is refused however many other companies there are.
  if (currentKey() == u("A0001")) {
    inform(u("預設公司資料不允許刪除！"), u("無法刪除"));
    return false;
  }
  return true;
}

// --- Find, print, settings -------------------------------------------------------------------------------

std::optional<QString> frmComp::chooseRecordToFind() {
  // The window is kept alive after it closes because the choice is read from its ToPrtNo property.
  // No window and an empty property both count as nothing chosen.
  const std::unique_ptr<QWidget> find = runDialogByName(u("frmCusFind"), {{"STy", u("公司")}, {"SetTy", u("CompFind2")}});
  const QString chosen = find ? find->property("ToPrtNo").toString() : QString();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

void frmComp::printRecord() {
  records::PrintRequest request;
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  // Only the code is passed on: the card is read from the stored row, so entries not yet saved are
  // not printed.
  printCompanyCard(fields_->text(u("編號")), this);
}

void frmComp::runSettings() {
  frmCompSET dialog(this);
  dialog.exec();
  // The options are read again however the dialog was closed; its result is not used.
  loadSettings();
}

// --- Field aids ----------------------------------------------------------------------------------------------

bool frmComp::eventFilter(QObject* watched, QEvent* event) {
  // Events can arrive before mapFields has run, and box() needs the map.
  if (event->type() == QEvent::FocusIn && fields_) {
    if (watched == box(u("簡稱"))) proposeNames(box(u("簡稱")), true);
    else if (watched == box(u("發票抬頭"))) proposeNames(box(u("發票抬頭")), false);
  }
  // The event is always passed on, so the proposal adds to the normal focus handling and does not
  // replace it.
  return RecordWindow::eventFilter(watched, event);
}

// Fills an empty box from 名稱 while editing and never touches a text already there. With a
// short-name length of 2, "甲乙機械" proposes "甲乙"; 發票抬頭 gets the whole name. The proposal is
// selected, so typing replaces it.
void frmComp::proposeNames(QLineEdit* target, bool shortName) {
  if (!editing() || !target->text().isEmpty()) return;
  const QString name = fields_->text(u("名稱"));
  target->setText(shortName ? name.left(settings_.shortNameChars()) : name);
  target->selectAll();
}

void frmComp::postcodeChanged() {
  // Showing a stored record also changes the postcode box; without this test, browsing would start
  // lookups.
  if (!editing()) return;
  const QString postcode = fields_->text(u("公司郵號"));
  // Typing 100 starts one lookup, at the third digit; "1" and "10" start none.
  if (postcode.size() < 3) return;
  staff::postcodeLookup(postcode, box(u("公司地址")), box(u("電話")), box(u("傳真")));
}

// Setting 發票郵號 starts no lookup, as only 公司郵號 is connected to one, so the copied address stays as
// it was.
void frmComp::copyCompanyAddress() {
  fields_->setText(u("發票郵號"), fields_->text(u("公司郵號")));
  fields_->setText(u("發票地址"), fields_->text(u("公司地址")));
}

// The arrows keep the closing day between 1 and 31.
void frmComp::stepClosingDay(int step) { stepNumberBox(box(u("結帳日")), step, 1, 31); }

// Null until mapFields has made the map.
QLineEdit* frmComp::numberBox() const { return fields_ ? box(u("編號")) : nullptr; }

QLineEdit* frmComp::box(const QString& column) const {
  auto* found = qobject_cast<QLineEdit*>(fields_->control(column));
  // A column held by another kind of control, such as the memo or one of the two lists, ends here
  // too.
  if (!found) throw std::logic_error("the company window holds no text box " + column.toStdString());
  return found;
}

namespace {

// The postcode and address columns of the three addresses, the company's first.
const char* const kAddressPairs[3][2] = {{"公司郵號", "公司地址"}, {"英文郵號", "英文地址"}, {"發票郵號", "發票地址"}};

// The keypad's length and kind for the boxes that take one ({0, false}: none).
std::pair<int, bool> keypadOf(const QString& column) {
  for (const char* c : {"電話", "傳真"})
    if (column == u(c)) return {30, false};
  // Eight digits and two digits match the typing limits of these boxes in kLimits, as the 30 of 電話
  // and 傳真 does.
  if (column == u("統一編號")) return {8, true};
  if (column == u("結帳日")) return {2, true};
  // 網址 and 備註一 have no typing limit in kLimits; the 50 applies to their keypad only.
  for (const char* c : {"Email", "網址", "備註一"})
    if (column == u(c)) return {50, false};
  return {0, false};
}

}  // namespace

// Chooses the input by column: a postcode opens the digit keypad, an address the address builder,
// and the others the keypad that keypadOf describes.
void frmComp::helperInput(const QString& column) {
  for (const auto& pair : kAddressPairs) {
    const QString postcode = u(pair[0]), address = u(pair[1]);
    if (column == postcode) {
      // The lookup follows only when the keypad reports an entry, and it is given the address box
      // of the same pair.
      if (staff::keypadInput(box(postcode), 3, true)) staff::postcodeLookup(fields_->text(postcode), box(address));
      return;
    }
    if (column == address) {
      addressInput(postcode, address);
      return;
    }
  }
  // A length of 0 means the column has no keypad, and nothing opens.
  if (const auto [length, digits] = keypadOf(column); length > 0) staff::keypadInput(box(column), length, digits);
}

// Fills one address, or all three when the company address was chosen and the switch Mail2 is on.
// A choice for 發票地址 changes only its own pair, whatever the switch says.
void frmComp::addressInput(const QString& postcodeColumn, const QString& addressColumn) {
  const std::optional<staff::PickedAddress> picked =
      staff::askAddress(fields_->text(postcodeColumn), fields_->text(addressColumn));
  // The address builder may have changed the shared switch.
  const bool follow = platform::GetSetting(u("Settings"), u("Mail2"), u("1")) == u("1");
  if (picked) {
    // Each postcode before its address: the lookup the postcode starts never replaces the chosen address.
    std::vector<std::pair<QString, QString>> pairs{{postcodeColumn, addressColumn}};
    if (addressColumn == u(kAddressPairs[0][1]) && follow)
      for (int p = 1; p < 3; ++p) pairs.emplace_back(u(kAddressPairs[p][0]), u(kAddressPairs[p][1]));
    for (const auto& [postcode, address] : pairs) {
      fields_->setText(postcode, picked->postcode);
      fields_->setText(address, picked->address);
    }
  }
  // Done with or without a choice: the cursor goes back to the end of the address so that typing
  // can continue there.
  QLineEdit* shown = box(addressColumn);
  shown->setFocus();
  shown->setCursorPosition(int(shown->text().size()));
}

}  // namespace ganu::companies
