#include "ganu/sales/conversions/CustomerLineImportDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/sales/conversions/TickedSettings.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::conversions {

namespace {

const QString kCustomerImportTrade = QStringLiteral("Trade");
// Columns of the note's grid.
constexpr int kNoteLineCode = 1, kNoteLineName = 2, kNoteLineStock = 3, kNoteLineQuantity = 4,
              kNoteLineNewStock = 8, kNoteLineRemark = 11, kNoteLineRecord = 12;

}  // namespace

CustomerLineImportDialog::CustomerLineImportDialog(const QString& countCaption, documents::ColumnWidthSetting widths,
                                                   Keys keys, QWidget* parent)
    : GridImportDialog(countCaption, std::move(widths), parent), keys_(std::move(keys)) {
  resize(platform::twipsRect(this, 0, 0, 12000, 7000).size());
  LabPRT1 = placeChild<QLabel>(this, QStringLiteral("LabPRT1"), platform::twipsRect(this, 90, 120, 1000, 300), QStringLiteral("出貨客戶："));
  customerBox = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), platform::twipsRect(this, 1100, 90, 1300, 330));
  customerNameBox = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), platform::twipsRect(this, 2450, 90, 2600, 330));
  customerNameBox->setReadOnly(true);
  Cmd_FacData = placeChild<QPushButton>(this, QStringLiteral("Cmd_FacData"), platform::twipsRect(this, 5100, 90, 400, 330), QStringLiteral("..."));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), platform::twipsRect(this, 5600, 90, 1600, 330),
                                     QStringLiteral("列出全部客戶"));
  ChkA = placeChild<QCheckBox>(this, QStringLiteral("ChkA"), platform::twipsRect(this, 7400, 60, 4400, 300),
                               QStringLiteral("出貨品項名稱包含加工種類"));
  ChkMc = placeChild<QCheckBox>(this, QStringLiteral("ChkMc"), platform::twipsRect(this, 7400, 380, 4400, 300),
                                QStringLiteral("本出貨單之備註工令提為品號"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 90, 750, 11800, 5600));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), platform::twipsRect(this, 8800, 6495, 1400, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), platform::twipsRect(this, 10400, 6495, 1400, 400),
                                       QStringLiteral("取消"));
  followWindowSize({}, {{Cmd_Ok, 0}, {Cmd_Cancel, 0}});

  remembered_ = platform::GetSetting(kCustomerImportTrade, keys_.customers, QString());
  ChkA->setChecked(tickedSetting(keys_.process, "0"));
  fa->onClick = [this] { toggleRow(fa->Row()); };
  fa->onBeforeEdit = [](int, int col) { return col == kPickShip || col == kPickUnit; };
  readTypedNumbersIn({{kPickShip, ::text::NonNumberRule::stored(0)}});  // 0 when it is no number, as the edit rewrites it
  // The typed number is looked up as it stands after the key, and the list follows it.
  connect(customerBox, &QLineEdit::textEdited, this, [this](const QString& code) {
    const PartnerInfo partner = LoadPartnerInfo(code, QStringLiteral("客戶"));
    customerNameBox->setText(partner.name);
    setCustomer(code);
  });
  connect(Cmd_FacData, &QPushButton::clicked, this, [this] { chooseCustomer(); });
  connect(Command1, &QPushButton::clicked, this, [this] { listAllCustomers(); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { takeLines(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    sOpenEntimp = 0;
    ALShake = 2;
    reject();
  });
}

CustomerLineImportDialog::~CustomerLineImportDialog() = default;

QString CustomerLineImportDialog::customerName() const { return customerNameBox->text(); }
void CustomerLineImportDialog::setCustomerName(const QString& name) { customerNameBox->setText(name); }

void CustomerLineImportDialog::layoutCustomerGrid(const QString& documentCaption, const QString& shipCaption,
                                                  const std::vector<documents::PickColumn>& tail) {
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  std::vector<documents::PickColumn> columns = {{QStringLiteral("託工客戶名稱")},
                                                {documentCaption},
                                                {QStringLiteral("日期")},
                                                {s.gPrtNoLabel},
                                                {s.gPrtNaLabel},
                                                {QStringLiteral("規格")},
                                                {QStringLiteral("加工種類")},
                                                {QStringLiteral("數量"), Align::Right, ColType::Number},
                                                {shipCaption, Align::Right, ColType::Number},
                                                {QStringLiteral("單位")},
                                                {QStringLiteral("單價"), Align::Right, ColType::Number},
                                                {QStringLiteral("小計"), Align::Right, ColType::Number},
                                                {QStringLiteral("已交量"), Align::Right, ColType::Number},
                                                {QStringLiteral("未交量"), Align::Right},
                                                {QStringLiteral("預交日"), Align::Right},
                                                {QStringLiteral("單號")}};
  columns.insert(columns.end(), tail.begin(), tail.end());
  documents::layoutPickGrid(*fa, columns, storedWidths());
  for (int c = 1; c <= 3; ++c) fa->setMergeCol(c, true);
  fa->setEditable(grid::EditMode::KeyboardMouse);
}

void CustomerLineImportDialog::showListed(const QString& captionLead, int count) {
  setWindowTitle(captionLead + QString::number(count) + QStringLiteral("個)"));
  documents::paintMarks(*fa);
  if (count > 0) documents::paintEditable(*fa, kPickShip, kPickUnit);
  ChkMc->setChecked(delivery::remembersCustomer(remembered_, customer()));
}

delivery::ItemTexts CustomerLineImportDialog::itemTexts(int pick, int remarkColumn) const {
  return delivery::importedItemTexts(fa->TextMatrix(pick, kPickName), fa->TextMatrix(pick, kPickSpec),
                                     fa->TextMatrix(pick, kPickProcess), fa->TextMatrix(pick, remarkColumn),
                                     ChkA->isChecked(), ChkMc->isChecked());
}

void CustomerLineImportDialog::writeNoteRow(int row, const QStringList& cells, const QString& remark,
                                            const QString& link) {
  grid::FlexGrid& note = *target();
  for (int c = 0; c < cells.size(); ++c) note.setTextMatrix(row, c, cells[c]);
  const QString& qtyFormat = session().gQtyFmt;
  const double stock =
      LineStock(delivery::kNoteTable, note.TextMatrix(row, kNoteLineCode), note.TextMatrix(row, kNoteLineName));
  note.setTextMatrix(row, kNoteLineStock, grid::formatNumber(stock, qtyFormat));
  note.setTextMatrix(row, kNoteLineNewStock,
                     grid::formatNumber(stock - text::readNumber(note.TextMatrix(row, kNoteLineQuantity)), qtyFormat));
  note.setTextMatrix(row, kNoteLineRemark, remark);
  note.setTextMatrix(row, kNoteLineRecord, link);
}

void CustomerLineImportDialog::takeLines() {
  fa->commitEditor();
  const std::vector<int> picks = markedPicks();
  if (picks.empty() || !target()) return;
  const int first = firstTargetRow();
  takeOverCustomer();
  writeAndClose(first, picks, [this](int row, int pick) { writeRow(row, pick); });
}

void CustomerLineImportDialog::takeOverCustomer() {
  auto* note = qobject_cast<documents::DocumentWindow*>(targetWindow_);
  if (!note || note->partnerCode() == customerBox->text()) return;
  note->takePartner(customerBox->text(), customerNameBox->text());
}

void CustomerLineImportDialog::linesWritten() {
  ALShake = 1;
  sOpenEntimp = 1;
}

void CustomerLineImportDialog::chooseCustomer() {
  if (!documents::documentDialogs().pickPartner) return;
  const std::optional<documents::CodeAndName> chosen = documents::documentDialogs().pickPartner(this, QStringLiteral("客戶"));
  if (!chosen || chosen->first.isEmpty()) return;
  customerNameBox->setText(chosen->second);
  setCustomer(chosen->first);
}

void CustomerLineImportDialog::listAllCustomers() {
  customerNameBox->clear();
  setCustomer(QString());
}

void CustomerLineImportDialog::storeSettings() {
  saveTicked(keys_.process, ChkA->isChecked());
  remembered_ = delivery::rememberCustomer(remembered_, customerBox->text(), ChkMc->isChecked());
  platform::RememberSetting(kCustomerImportTrade, keys_.customers, remembered_);
}

}  // namespace ganu::sales::conversions
