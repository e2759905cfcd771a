#include "ganu/production/workorders/frmDEwk.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/documents/MergeOrNewDialog.h"
#include "ganu/production/workorders/DeliveryConversion.h"
#include "ganu/production/workorders/frmDEwkEFc.h"
#include "ganu/production/workorders/frmDEwkToEI.h"
#include "ganu/purchase/outsourcing/ReceiptWriting.h"
#include "ganu/production/workorders/frmDEwk_SET.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "platform/services/Services.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::production::workorders {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;

namespace {

// The question before a work order converted before is converted again: `what` names the earlier documents.
bool askConvertAgain(const QString& what, const QString& title) {
  return platform::prompter().message(what + QStringLiteral("，\r確定重新再轉一次嗎？"), title, platform::Icon::Information,
                                      platform::Buttons::OkCancel) == platform::Answer::Ok;
}

}  // namespace

frmDEwk::frmDEwk(QWidget* parent) : OutsourcedWindow(workOrderKind(), parent) {
  setObjectName(QStringLiteral("frmDEwk"));
  options_ = LoadWorkOrderOptions();
  useSettingsDialog<frmDEwk_SET>();
  receiptDialog = [this](QWidget* parent, int history) -> std::optional<ReceiptRunChoice> {
    const std::unique_ptr<grid::FlexGrid> lines = storedLines(currentKey());
    frmDEwkToEI dialog(*lines, history, parent);
    dialog.exec();
    if (dialog.ALShake == 2) return std::nullopt;
    ReceiptRunChoice choice = dialog.choice();
    if (history != 1) return choice;
    // Lines converted before: where each marked line goes, asked over the dialog's marks.
    if (!documents::askMergeOrNew(documents::MergeOrNewKind::receipts(), dialog.fa)) return std::nullopt;
    applyMergeAnswers(choice, session().gPickBuf);
    return choice;
  };
  vendorPrompt = [](QWidget* parent) {
    frmDEwkEFc prompt(parent);
    prompt.exec();
    return std::make_pair(prompt.sFacNu, prompt.sFacNa);
  };
}

void frmDEwk::buildForm() { buildOutsourcedForm(false); }

QWidget* frmDEwk::buildBasicPage() {
  QWidget* page = newPage("Page1");
  placeNumberRow(page, kind().numberLabel, kind().dateLabels[0]);
  Chk[0] = placeChild<QCheckBox>(page, QStringLiteral("Chk0"), twips(9700, 90, 900, 330), QStringLiteral("委外"));
  Chk[1] = placeChild<QCheckBox>(page, QStringLiteral("Chk1"), twips(10650, 90, 900, 330), QStringLiteral("帶料"));
  placePartnerRows(page);
  placeLinkRow(page);
  placeLabel(page, kind().dateLabels[3], 3450, 1610);
  placeDateBox(page, 3, 4550, 1610);
  placeCurrencyRow(page, 1610);
  placeNoteBox(page);
  const auto command = [&](const char* name, int left, int width, const char* caption) {
    return placeChild<QPushButton>(page, QString::fromUtf8(name), twips(left, 1990, width, 360), QString::fromUtf8(caption));
  };
  Command3 = command("Command3", 120, 1400, "產品分析");
  Command1 = command("Command1", 1620, 1400, "轉委出");
  Command2 = command("Command2", 3120, 1400, "轉委入");
  Command4 = command("Command4", 4620, 2100, "工令表暨回報作業");
  Command5 = command("Command5", 6820, 2100, "已交(回報)量統計");
  return page;
}

QWidget* frmDEwk::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  placeLabelledBox(page, "對帳單號：", 120, 19, 1220, 90, 1500);
  placePaymentList(page, 1220, 470);
  placeLabelledBox(page, "客戶單號：", 120, 17, 1220, 850, 1500);
  placeLabel(page, kind().dateLabels[2], 120, 1230);
  placeDateBox(page, 2, 1220, 1230);
  placeLabelledBox(page, "備註：", 3450, 18, 4200, 90, 7000);
  return page;
}

void frmDEwk::mapFields() {
  auto* fields = new records::FieldMap(this);
  const std::pair<const char*, int> texts[] = {{"編號", 0},   {"廠商編號", 1}, {"廠商名稱", 2}, {"批轉單號", 3},
                                               {"製單員", 4}, {"業務員", 5},   {"部門", 6},     {"客戶單號", 17},
                                               {"備註", 18},  {"對帳單號", 19}};
  for (const auto& [column, i] : texts) fields->add(records::Field(QString::fromUtf8(column), Txt[size_t(i)]));
  fields->add(records::Field::numberOrRefusal(QStringLiteral("匯率"), Txt[20]));
  fields->add({QStringLiteral("單據附註"), Txt7});
  mapMoneyFields(*fields);
  const char* dates[] = {"日期", "請款日期", "計畫日期", "預交日期"};
  for (int i = 0; i < 4; ++i) fields->add({QString::fromUtf8(dates[i]), MBox_Imp[size_t(i)], FieldKind::Date});
  fields->add({QStringLiteral("付款方式"), Comb[0]});
  fields->add({QStringLiteral("幣別"), Comb[1]});
  // Clearing the form leaves both boxes as they were; New sets 委外 from the setting, 帶料 keeps its tick.
  fields->add({QStringLiteral("狀況"), Chk[0], FieldKind::Flag, {}, FieldAccess::Edit, true});
  fields->add({QStringLiteral("帶料"), Chk[1], FieldKind::Flag, {}, FieldAccess::Edit, true});
  fields->add({QStringLiteral("稅金種類"), OpGroup, FieldKind::Choice});
  setFieldMap(fields);
}

void frmDEwk::wireHeader() {
  wireTradeHeader(QStringLiteral("客戶"));
  enterThroughDiscount();
  for (QCheckBox* box : Chk) addEditOnly(box);
  for (QPushButton* command : {Command1, Command2, Command3}) addBrowseOnly(command);
  onSignal(Command1, &QPushButton::clicked, [this] { convertToDelivery(); });
  onSignal(Command2, &QPushButton::clicked, [this] { convertToReceipts(); });
  onSignal(Command3, &QPushButton::clicked, [this] { analyseStock(); });
  onSignal(Command4, &QPushButton::clicked, [this] { openSchedule(); });
  onSignal(Command5, &QPushButton::clicked, [this] { openCompletionStatistics(); });
  addCommandNeeding(Command4, [] { return isWindowRegistered(QStringLiteral("frmDEwkSc")); });
  addCommandNeeding(Command5, [] { return isWindowRegistered(QStringLiteral("frmDEwkAm")); });
}

void frmDEwk::ResetLineGrid() {
  OutsourcedWindow::ResetLineGrid();
  fa->setColHidden(kDeliveredUnit, !options_.showDeliveredUnit);
}

void frmDEwk::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  fillNewLedgerDocument(Chk[0], options_.outsourcedByDefault, nullptr);
}

void frmDEwk::reloadSettings() {
  OutsourcedWindow::reloadSettings();
  options_ = LoadWorkOrderOptions();
  // 交單位 is kept as the text typed, or as the cell's number shown with two decimals.
  if (records::LineMap* lines = lineMap()) {
    if (options_.deliveredUnitAsText)
      lines->setKind(kDeliveredUnit, LineKind::Text);
    else
      lines->setKind(kDeliveredUnit, LineKind::Number, QStringLiteral("0.00"));
  }
}

void frmDEwk::analyseStock() {
  // The grid's third column holds 規格: the analysis judges the lines against the stock stored for them, in the
  // stock mode of the product-analysis buttons (the listed products only).
  std::optional<StoredStockLines> lines;
  if (!runShowingErrors([&] { lines.emplace(stockLines()); })) return;
  AnalyzeStockShortage(*lines, 2, 0, 0, kind().kindLetter);
}

void frmDEwk::openSchedule() {
  if (isWindowRegistered(QStringLiteral("frmDEwkSc"))) loadWindow(QStringLiteral("frmDEwkSc"))->show();
}

void frmDEwk::openCompletionStatistics() {
  if (isWindowRegistered(QStringLiteral("frmDEwkAm"))) loadWindow(QStringLiteral("frmDEwkAm"))->show();
}

void frmDEwk::convertToDelivery() {
  const QString number = currentKey();
  if (mode() != records::RecordMode::Browse || number.isEmpty()) return;
  // The conversion writes documents of the outsourced deliveries: their add right.
  if (!documents::mayWriteTargets(purchase::outsourcing::kDeliveryFunction, QStringLiteral("委出單"), false)) return;
  for (;;) {
    QStringList earlier;
    if (!runShowingErrors([&] { earlier = deliveriesOfWorkOrder(number); })) return;
    if (!earlier.isEmpty() && !askConvertAgain(QStringLiteral("本託工單已轉委外出貨單，編號：") + earlier.join(QLatin1Char(',')),
                                               QStringLiteral("已轉委外出貨單")))
      return;
    const auto [vendorNo, vendorName] = vendorPrompt ? vendorPrompt(this) : std::make_pair(QString(), QString());
    if (vendorNo.isEmpty() && vendorName.isEmpty()) return;
    const ConversionOutcome outcome = runConversion([&] { ConvertWorkOrderToDelivery(number, vendorNo, vendorName, earlier); });
    // Another press or workstation converted the work order since it was read: ask again over what is stored now.
    if (outcome == ConversionOutcome::Meanwhile) continue;
    if (outcome == ConversionOutcome::Done) platform::inform(QStringLiteral("轉委外出貨單完成！"), QStringLiteral("轉委外單"));
    return;
  }
}

void frmDEwk::convertToReceipts() {
  const QString number = currentKey();
  if (mode() != records::RecordMode::Browse || number.isEmpty()) return;
  const auto ask = [](const QString& what) { return askConvertAgain(what, QStringLiteral("已轉委外入庫單")); };
  for (;;) {
    ReceiptHistory history;
    if (!runShowingErrors([&] { history = receiptHistoryOf(number); })) return;
    int converted = 2;
    QString marks;
    for (const auto& [lineNo, mark] : history.marks)
      if (!mark.isEmpty() && !marks.contains(mark)) marks += mark + QLatin1Char(',');
    if (!marks.isEmpty()) {
      converted = 1;
      if (!ask(QStringLiteral("本託工單單已分批轉委外入庫單，編號：") + QString(marks).remove(QStringLiteral("委入")))) return;
    }
    const QString earlier = earlierWholeReceipt(history);
    if (!history.link.isEmpty()) {
      converted = 0;
      if (!ask(QStringLiteral("本託工單已轉委外入庫單，編號：") + earlier)) return;
    }
    if (lineMap()->lineCount() == 0) {
      platform::inform(QStringLiteral("本託工單尚未輸入明細，無法執行拋轉作業！"), QStringLiteral("無法拋轉"));
      return;
    }
    if (!documents::mayWriteTargets(purchase::outsourcing::kReceiptFunction, QStringLiteral("委入單"), false)) return;
    std::optional<ReceiptRunChoice> choice = receiptDialog ? receiptDialog(this, converted) : std::nullopt;
    if (!choice) return;
    if (converted == 0)
      choice->removeEarlier = platform::prompter().message(QStringLiteral("本託工單已整批轉過，請問是否刪除原委入單？"),
                                                           QStringLiteral("刪除原委入單"), platform::Icon::Information,
                                                           platform::Buttons::YesNo) == platform::Answer::Yes;
    if (choice->removeEarlier && !documents::mayWriteTargets(purchase::outsourcing::kReceiptFunction, QStringLiteral("委入單"), true)) return;
    // The earlier receipts the run deletes or tops up: their locks, and none a statement has taken.
    QStringList changed;
    if (converted == 0 && !earlier.isEmpty() && (choice->removeEarlier || choice->whole)) changed << earlier;
    if (!choice->whole)
      for (const ConvertedLine& l : choice->lines)
        if (l.merge && !changed.contains(l.target)) changed << l.target;
    documents::ConversionLocks locks;
    if (!locks.take(kWorkOrderFunction, number)) return;
    for (const QString& receipt : changed)
      if (!locks.take(purchase::outsourcing::kReceiptFunction, receipt) ||
          !documents::targetReplaceable(&Session::gConnSubTrade, QStringLiteral("委入單"), receipt))
        return;
    QStringList receipts;
    const ConversionOutcome outcome = runConversion([&] { receipts = ConvertWorkOrderToReceipts(number, *choice, history); });
    if (outcome == ConversionOutcome::Meanwhile) continue;
    if (outcome == ConversionOutcome::Failed) return;
    showStoredRecord(number);  // the link, marks and quantities as written
    if (platform::prompter().message(QStringLiteral("拋轉委入單，單號：") + documents::convertedDocumentsText(receipts, choice->whole) +
                                         QStringLiteral("完成！\r\n請問是否自動開啟委入單？"),
                                     QStringLiteral("拋轉完成"), platform::Icon::Information,
                                     platform::Buttons::YesNo) == platform::Answer::Yes &&
        isWindowRegistered(QStringLiteral("frmDEntImp")))
      loadWindow(QStringLiteral("frmDEntImp"))->show();
    return;
  }
}

void frmDEwk::PrintWorkOrder() {
  session().gPrtEntGrid = true;  // the grid handed to the print feed has the outsourcing layout
  printTradeDocument(kind().table, [this] { return tradePrint(kind().table, QStringLiteral("客戶")); });
  session().gPrtEntGrid = false;
}

}  // namespace ganu::production::workorders
