#include "ganu/sales/conversions/frmDDvrFromEw.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "ganu/core/Dates.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/PickGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::conversions {

namespace {

const QString kEwTrade = QStringLiteral("Trade");
const QString kEwCustomersKey = QStringLiteral("DcEwToChCus");
const QString kEwProcessKey = QStringLiteral("DcEwToDvrA");
documents::ColumnWidthSetting ewPickWidths() {
  return {kEwTrade, QStringLiteral("DcDvrFromEwLWs"),
          QStringLiteral("1800,1000,700,1000,1800,1500,1000,700,700,900,900,900,900,900,900,900,1000,900,"), 18};
}
// Pick-grid columns.
constexpr int kEwPickName = 5, kEwPickSpec = 6, kEwPickProcess = 7, kEwPickShip = 9, kEwPickUnit = 10,
              kEwPickPrice = 11, kEwPickAmount = 12, kEwPickShipped = 17, kEwPickRemark = 18;
// Columns of the note's grid.
constexpr int kEwLineRemark = 11, kEwLineRecord = 12;

}  // namespace

frmDDvrFromEw::frmDDvrFromEw(QWidget* parent) : GridImportDialog(QStringLiteral("匯入託工單"), ewPickWidths(), parent) {
  setObjectName(QStringLiteral("frmDDvrFromEw"));
  setWindowTitle(QStringLiteral("出貨匯入託工單"));
  resize(twipsRect(this, 0, 0, 12000, 7000).size());
  LabPRT1 = placeChild<QLabel>(this, QStringLiteral("LabPRT1"), twipsRect(this, 90, 120, 1000, 300), QStringLiteral("出貨客戶："));
  Txt[1] = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), twipsRect(this, 1100, 90, 1300, 330));
  Txt[2] = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), twipsRect(this, 2450, 90, 2600, 330));
  Txt[2]->setReadOnly(true);
  Cmd_FacData = placeChild<QPushButton>(this, QStringLiteral("Cmd_FacData"), twipsRect(this, 5100, 90, 400, 330), QStringLiteral("..."));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), twipsRect(this, 5600, 90, 1600, 330),
                                     QStringLiteral("列出全部客戶"));
  ChkA = placeChild<QCheckBox>(this, QStringLiteral("ChkA"), twipsRect(this, 7400, 60, 4400, 300),
                               QStringLiteral("出貨品項名稱包含加工種類"));
  ChkMc = placeChild<QCheckBox>(this, QStringLiteral("ChkMc"), twipsRect(this, 7400, 380, 4400, 300),
                                QStringLiteral("本出貨單之備註工令提為品號"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), twipsRect(this, 90, 750, 11800, 5600));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), twipsRect(this, 8800, 6495, 1400, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), twipsRect(this, 10400, 6495, 1400, 400),
                                       QStringLiteral("取消"));

  remembered_ = platform::GetSetting(kEwTrade, kEwCustomersKey, QString());
  ChkA->setChecked(text::readNumber(platform::GetSetting(kEwTrade, kEwProcessKey, QStringLiteral("0"))) != 0);
  layoutGrid();
  fa->onClick = [this] { toggleRow(fa->Row()); };
  fa->onBeforeEdit = [](int, int col) { return col == kEwPickShip || col == kEwPickUnit; };
  fa->onAfterEdit = [this](int row, int col) {
    if (col == kEwPickShip) shipmentEdited(row);
  };
  // The typed number is looked up as it stands after the key, and the list follows it.
  connect(Txt[1], &QLineEdit::textEdited, this, [this](const QString& code) {
    LoadPartnerInfo(code, QStringLiteral("客戶"));
    Txt[2]->setText(session().gPartnerName);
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

frmDDvrFromEw::~frmDDvrFromEw() = default;

QString frmDDvrFromEw::customerName() const { return Txt[2]->text(); }
void frmDDvrFromEw::setCustomerName(const QString& name) { Txt[2]->setText(name); }

void frmDDvrFromEw::layoutGrid() {
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  documents::layoutPickGrid(*fa,
                            {{QStringLiteral("託工客戶名稱")},
                             {QStringLiteral("託工單號")},
                             {QStringLiteral("日期")},
                             {s.gPrtNoLabel},
                             {s.gPrtNaLabel},
                             {QStringLiteral("規格")},
                             {QStringLiteral("加工種類")},
                             {QStringLiteral("數量"), Align::Right, ColType::Number},
                             {QStringLiteral("出貨量"), Align::Right, ColType::Number},
                             {QStringLiteral("單位")},
                             {QStringLiteral("單價"), Align::Right, ColType::Number},
                             {QStringLiteral("小計"), Align::Right, ColType::Number},
                             {QStringLiteral("已交量"), Align::Right, ColType::Number},
                             {QStringLiteral("未交量"), Align::Right},
                             {QStringLiteral("預交日"), Align::Right},
                             {QStringLiteral("單號")},
                             {QStringLiteral("已出貨量"), Align::Right, ColType::Number},
                             {QStringLiteral("備註")}},
                            storedWidths());
  for (int c = 1; c <= 3; ++c) fa->setMergeCol(c, true);
  fa->setEditable(grid::EditMode::KeyboardMouse);
}

void frmDDvrFromEw::listLines() {
  Txt[1]->setText(customer());
  // Every load starts afresh: no marks, no typed quantities, the widths read at the opening.
  layoutGrid();
  listed_.clear();
  runShowingErrors([&] {
    listed_ = delivery::ListOpenWorkOrderLines(customer());
    fa->setRows(int(listed_.size()) + 1);
    for (int i = 0; i < int(listed_.size()); ++i) fillRow(i + 1, listed_[size_t(i)]);
  });
  setWindowTitle(QStringLiteral("拋轉託工單 (共") + QString::number(listed_.size()) + QStringLiteral("個)"));
  documents::paintMarks(*fa);
  if (!listed_.empty()) documents::paintEditable(*fa, kEwPickShip, kEwPickUnit);
  ChkMc->setChecked(delivery::remembersCustomer(remembered_, customer()));
}

void frmDDvrFromEw::fillRow(int row, const delivery::WorkOrderLine& l) {
  const Session& s = session();
  const double shipped = delivery::SumShippedQty(l.deliveryMarks, l.name + s.gSpecMark + l.spec);
  const double ship = delivery::proposedShipment(l.completed, shipped);
  const QStringList cells = {QString(),
                             l.customerName,
                             l.orderNo,
                             LongToDateStr(l.date),
                             l.code,
                             l.name,
                             l.spec,
                             l.process,
                             text::numberText(l.quantity),
                             grid::formatNumber(ship, s.gQtyFmt),
                             l.unit,
                             grid::formatNumber(l.price, s.gPriceFmt),
                             grid::formatNumber(ship * l.price, s.gPriceFmt),
                             text::numberText(l.completed),
                             text::numberText(l.quantity - l.completed),
                             LongToDateStr(l.dueDate),
                             l.deliveryMarks,
                             text::numberText(shipped),
                             l.remark};
  for (int c = 0; c < cells.size(); ++c) fa->setTextMatrix(row, c, cells[c]);
}

void frmDDvrFromEw::shipmentEdited(int row) {
  const Session& s = session();
  const double ship = std::max(0.0, fa->ValueMatrix(row, kEwPickShip));
  fa->setTextMatrix(row, kEwPickShip, grid::formatNumber(ship, s.gQtyFmt));
  fa->setTextMatrix(row, kEwPickAmount, grid::formatNumber(fa->ValueMatrix(row, kEwPickPrice) * ship, s.gPriceFmt));
}

void frmDDvrFromEw::writeRow(int row, int pick) {
  const Session& s = session();
  grid::FlexGrid& note = *target();
  const delivery::WorkOrderLine& l = listed_[size_t(pick - 1)];
  const double ship = std::max(0.0, fa->ValueMatrix(pick, kEwPickShip));
  const delivery::ItemTexts texts =
      delivery::importedItemTexts(fa->TextMatrix(pick, kEwPickName), fa->TextMatrix(pick, kEwPickSpec),
                                  fa->TextMatrix(pick, kEwPickProcess), fa->TextMatrix(pick, kEwPickRemark),
                                  ChkA->isChecked(), ChkMc->isChecked());
  const QStringList cells = {QString::number(row),
                             l.code,
                             texts.name,
                             QStringLiteral("0"),
                             grid::formatNumber(ship, s.gQtyFmt),
                             fa->TextMatrix(pick, kEwPickUnit),
                             fa->TextMatrix(pick, kEwPickPrice),
                             grid::formatNumber(fa->ValueMatrix(pick, kEwPickPrice) * ship, s.gPriceFmt),
                             QStringLiteral("0")};
  for (int c = 0; c < cells.size(); ++c) note.setTextMatrix(row, c, cells[c]);
  note.setTextMatrix(row, kEwLineRemark, texts.remark);
  note.setTextMatrix(row, kEwLineRecord, delivery::workOrderLinkRecord(l, ship + fa->ValueMatrix(pick, kEwPickShipped)));
}

void frmDDvrFromEw::takeLines() {
  fa->commitEditor();
  const std::vector<int> picks = markedPicks();
  if (picks.empty() || !target()) return;
  const int first = firstTargetRow();
  takeOverCustomer();
  writeAndClose(first, picks, [this](int row, int pick) { writeRow(row, pick); });
}

void frmDDvrFromEw::takeOverCustomer() {
  auto* note = qobject_cast<documents::DocumentWindow*>(targetWindow_);
  if (!note || note->partnerCode() == Txt[1]->text()) return;
  note->takePartner(Txt[1]->text(), Txt[2]->text());
}

void frmDDvrFromEw::linesWritten() {
  ALShake = 1;
  sOpenEntimp = 1;
}

void frmDDvrFromEw::chooseCustomer() {
  if (!documents::documentDialogs().pickPartner) return;
  const std::optional<documents::CodeAndName> chosen = documents::documentDialogs().pickPartner(this, QStringLiteral("客戶"));
  if (!chosen || chosen->first.isEmpty()) return;
  Txt[2]->setText(chosen->second);
  setCustomer(chosen->first);
}

void frmDDvrFromEw::listAllCustomers() {
  Txt[2]->clear();
  setCustomer(QString());
}

void frmDDvrFromEw::storeSettings() {
  platform::SaveSetting(kEwTrade, kEwProcessKey, ChkA->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  remembered_ = delivery::rememberCustomer(remembered_, Txt[1]->text(), ChkMc->isChecked());
  platform::SaveSetting(kEwTrade, kEwCustomersKey, remembered_);
}

void frmDDvrFromEw::resizeEvent(QResizeEvent* event) {
  GridImportDialog::resizeEvent(event);
  const int height = event->size().height(), width = event->size().width();
  if (height < twipsToPx(this, 3000)) return;
  fa->resize(width - twipsToPx(this, 200), height - twipsToPx(this, 1400));
  for (QPushButton* b : {Cmd_Ok, Cmd_Cancel}) b->move(b->x(), height - twipsToPx(this, 505));
}

}  // namespace ganu::conversions
