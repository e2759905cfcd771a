/*
 * Lists the jobs shipped to a customer within a period and hands the chosen one back through the
 * GetDate members. Command3_Click queries and fills the grid; Command2_Click splits the cell texts
 * of the current row into those members and accepts. No job list is kept beside the grid, so the
 * separators written into the two-line cells are what the second step relies on. Each way of
 * rejecting the dialog empties GetDate1, the opener's sign that nothing was chosen.
 */
#include "polt/reports/frmMRP_AbNoWkg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "polt/core/Helpers.h"
#include "polt/core/RocDates.h"
#include "polt/core/Session.h"
#include "polt/reports/Abnormality.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

namespace {

// The columns of the job grid this window reads back.
namespace shippedjobcol {
// These positions have to match the captions in writeHeader and the cells array in Command3_Click;
// moving a column means changing all three.
constexpr int kSNum = 0, kOrder = 1, kProduct = 2, kQuantity = 3, kAmount = 4, kShipped = 5, kCustomer = 6;
}

}  // namespace

using shell::named;

// Shared by all instances of the dialog and empty until a search is registered.
std::function<std::optional<std::pair<QString, QString>>(QWidget*)> frmMRP_AbNoWkg::searchCustomer;

frmMRP_AbNoWkg::frmMRP_AbNoWkg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMRP_AbNoWkg"));
  setWindowTitle(QStringLiteral("查詢製品資料"));
  const QDate today = platform::clock().today();
  DTPicker1 = datePicker(this, QStringLiteral("DTPicker1"), QStringLiteral("查詢開始日期"), today);
  DTPicker2 = datePicker(this, QStringLiteral("DTPicker2"), QStringLiteral("查詢結尾日期"), today);
  Txt_Cus[0] = named(new QLineEdit(this), QStringLiteral("Txt_Cus0"));
  Txt_Cus[1] = named(new QLineEdit(this), QStringLiteral("Txt_Cus1"));
  Command1 = named(new QPushButton(QStringLiteral(" …"), this), QStringLiteral("Command1"));
  // Looked at once, during construction: a search registered later enables the button only in
  // dialogs created after that.
  Command1->setEnabled(bool(searchCustomer));
  Command3 = named(new QPushButton(QStringLiteral("確 認 查 詢"), this), QStringLiteral("Command3"));
  Command2 = named(new QPushButton(QStringLiteral("取 回 資 料"), this), QStringLiteral("Command2"));
  Command4 = named(new QPushButton(QStringLiteral("取     消"), this), QStringLiteral("Command4"));
  // Keeps Enter in a text box from pressing one of these buttons, which dialogs otherwise do.
  for (QPushButton* b : {Command1, Command3, Command2, Command4}) b->setAutoDefault(false);
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  twoLineRows(MSHFlexGrid1);
  MSHFlexGrid1->setRows(2);
  writeHeader();

  auto* form = new QGridLayout;
  auto* period = new QLabel(QStringLiteral("出貨期間(&D)："), this);
  period->setBuddy(DTPicker1);
  auto* customer = new QLabel(QStringLiteral("客戶名稱(&C)："), this);
  customer->setBuddy(Txt_Cus[1]);
  auto* product = new QLabel(QStringLiteral("產品資料(&P)："), this);
  product->setBuddy(Txt_Cus[0]);
  form->addWidget(period, 0, 0);
  form->addWidget(DTPicker1, 0, 1);
  form->addWidget(DTPicker2, 0, 2);
  form->addWidget(customer, 0, 3);
  form->addWidget(Txt_Cus[1], 0, 4);
  form->addWidget(Command1, 0, 5);
  form->addWidget(product, 1, 3);
  form->addWidget(Txt_Cus[0], 1, 4);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command3, Command2, Command4}) buttons->addWidget(b);
  form->addLayout(buttons, 1, 0, 1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(MSHFlexGrid1, 1);
  resize(960, 480);

  connect(Command1, &QPushButton::clicked, this, [this] {
    if (!searchCustomer) return;
    // A cancelled search, or a pick without a customer name, leaves both boxes as typed. A valid
    // pick replaces both, so an empty product text clears the product box.
    if (const auto picked = searchCustomer(this); picked && !picked->first.isEmpty()) {
      Txt_Cus[1]->setText(picked->first);
      Txt_Cus[0]->setText(picked->second);
    }
  });
  connect(Command3, &QPushButton::clicked, this, &frmMRP_AbNoWkg::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &frmMRP_AbNoWkg::Command2_Click);
  connect(Command4, &QPushButton::clicked, this, [this] {
    GetDate1.clear();
    reject();
  });
  // Escape and the window's close box reject without going through Command4, so the clearing is
  // tied to the signal as well.
  connect(this, &QDialog::rejected, this, [this] { GetDate1.clear(); });
}

// Sets captions, widths and alignments together, because it runs again after each Clear as well as
// at construction.
void frmMRP_AbNoWkg::writeHeader() {
  static const char* heads[] = {"製令流水號", "訂單/發料單號", "產品編號 / 名稱", " 數量", "金額", "出貨日", "客戶"};
  static const int widths[] = {900, 1350, 4550, 600, 800, 800, 530};
  MSHFlexGrid1->setCols(7);
  for (int c = 0; c < 7; ++c) {
    MSHFlexGrid1->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    MSHFlexGrid1->setColWidth(c, widths[c]);
  }
  for (int c : {0, 1, 2}) MSHFlexGrid1->setColAlignment(c, grid::Align::Left);
  for (int c : {3, 4}) MSHFlexGrid1->setColAlignment(c, grid::Align::Right);
  for (int c : {5, 6}) MSHFlexGrid1->setColAlignment(c, grid::Align::Center);
}

// The customer is required, while the product text may stay empty. The checks and the query come
// before any change to the grid, so a refusal or a failed query leaves the earlier rows in place.
void frmMRP_AbNoWkg::Command3_Click() {
  if (Txt_Cus[1]->text().isEmpty()) {
    platform::inform(QStringLiteral("請先輸入客戶名稱!"), QStringLiteral("客戶名稱錯誤"));
    Txt_Cus[1]->setFocus();
    return;
  }
  const QChar cr(13);
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    const auto jobs =
        shippedJobs(*openDatabase(), DTPicker1->date(), DTPicker2->date(), Txt_Cus[1]->text(), Txt_Cus[0]->text());
    BusyPointer busy;
    MSHFlexGrid1->setRedraw(false);
    MSHFlexGrid1->Clear();
    // At least one row is kept under the header, so that the select call below has a row 1 to go
    // to: no jobs give 2 rows, three jobs give 4.
    MSHFlexGrid1->setRows(int(std::max<size_t>(jobs.size(), 1)) + 1);
    writeHeader();
    for (size_t i = 0; i < jobs.size(); ++i) {
      const ShippedJob& j = jobs[i];
      // The carriage return is added even without a name, so the product is on the first line and
      // the second may be empty. Name "Shaft" with drawing "D-12" gives "Shaft(D-12)"; a drawing
      // without a name is not shown.
      QString product = j.product + cr;
      if (!j.name.isEmpty()) product += j.name + (j.drawing.isEmpty() ? QString() : QLatin1Char('(') + j.drawing + QLatin1Char(')'));
      // Spaces are stripped from the order number, and the carriage return is there even without
      // an issue number. The order cell of a job is thus not empty, which is how Command2_Click
      // tells it from the blank row of an empty result.
      const QString cells[] = {QString::number(j.serial), QString(j.orderNum).remove(QLatin1Char(' ')) + cr + j.issueNum,
                               product, text::numberText(j.quantity), text::numberText(j.amount),
                               j.delivered.isValid() ? DateToRocText(j.delivered) : QString(), j.customer};
      for (int c = 0; c < 7; ++c) MSHFlexGrid1->setTextMatrix(int(i) + 1, c, cells[c]);
    }
    paintBands(MSHFlexGrid1, 1, kBandGreen, kWhite);
    // Selects the first row under the header, so the first job can be fetched without a click in
    // the grid.
    MSHFlexGrid1->select(1, shippedjobcol::kCustomer);
    MSHFlexGrid1->setRedraw(true);
  } catch (const std::exception& e) {
    MSHFlexGrid1->setRedraw(true);
    reportFailure(e, QStringLiteral("錯誤"));
  }
}

void frmMRP_AbNoWkg::Command2_Click() {
  const int r = MSHFlexGrid1->Row();
  // Refuses the header, a row out of range and the blank row left when no job was found; the
  // GetDate members are not touched then.
  if (r < 1 || r >= MSHFlexGrid1->Rows() || MSHFlexGrid1->TextMatrix(r, shippedjobcol::kOrder).isEmpty()) {
    platform::inform(QStringLiteral("無資料取回!"), QStringLiteral("無資料"));
    return;
  }
  GetDateNu = MSHFlexGrid1->TextMatrix(r, shippedjobcol::kSNum).toInt();
  GetDate1 = MSHFlexGrid1->TextMatrix(r, shippedjobcol::kCustomer);
  // Joins the two lines with a space: order "A100" with issue "B7" becomes "A100 B7". Without an
  // issue number the result is "A100 ", and the next line cuts the trailing space.
  GetDate2 = MSHFlexGrid1->TextMatrix(r, shippedjobcol::kOrder).replace(QChar(13), QLatin1Char(' '));
  if (GetDate2.endsWith(QLatin1Char(' '))) GetDate2.chop(1);
  GetDate3 = GetFirstLine(MSHFlexGrid1->TextMatrix(r, shippedjobcol::kProduct));
  GetDate4 = GetSecondLine(MSHFlexGrid1->TextMatrix(r, shippedjobcol::kProduct));
  GetDate7 = MSHFlexGrid1->TextMatrix(r, shippedjobcol::kShipped);
  // Quantity and amount are parsed from the displayed text, so they carry what numberText wrote
  // and not the query's own values.
  GetDate5 = text::readNumber(MSHFlexGrid1->TextMatrix(r, shippedjobcol::kQuantity));
  GetDate6 = text::readNumber(MSHFlexGrid1->TextMatrix(r, shippedjobcol::kAmount));
  accept();
}

}  // namespace polt::reports
