#include "ganu/purchase/outsourcing/frmDEntImp.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <set>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/documents/MergeOrNewDialog.h"
#include "ganu/purchase/outsourcing/FlowCards.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "ganu/purchase/outsourcing/frmDEntImpToDvr.h"
#include "ganu/purchase/outsourcing/frmDEntImp_SET.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/PreviewWindow.h"
#include "platform/settings/Settings.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

const QChar kFieldSeparator = QLatin1Char('\n');

bool hasWorkOrderLink(const std::vector<documents::LinkedLine>& lines) {
  for (const documents::LinkedLine& l : lines) {
    const std::optional<SourceLink> link = parseSourceLink(l.link);
    if (link && link->kind == SourceLink::Kind::WorkOrder) return true;
  }
  return false;
}

}  // namespace

frmDEntImp::frmDEntImp(QWidget* parent) : OutsourcedWindow(OutsourcedKind::receipt(), parent) {
  setObjectName(QStringLiteral("frmDEntImp"));
  useSettingsDialog<frmDEntImp_SET>();
  addDeletedLineList(&deleted_);
  noteDialog = [this](QWidget* parent, int oldALSake, const QString& earlier) -> std::optional<NoteRunChoice> {
    const std::unique_ptr<grid::FlexGrid> lines = storedLines(currentKey());
    frmDEntImpToDvr dialog(*lines, currentKey(), oldALSake, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.ALShake == 2) return std::nullopt;
    NoteRunChoice choice = dialog.choice();
    if (oldALSake == 0 && !earlier.isEmpty())
      choice.removeEarlier = platform::prompter().message(QStringLiteral("本委入單已整批轉過，請問是否刪除原出貨單？"),
                                                          QStringLiteral("刪除原出貨單"), platform::Icon::Information,
                                                          platform::Buttons::YesNo) == platform::Answer::Yes;
    if (oldALSake != 1) return choice;
    // Lines converted before: where each marked line goes, asked over the dialog's marks.
    if (!documents::askMergeOrNew(documents::MergeOrNewKind::deliveries(), dialog.fa)) return std::nullopt;
    applyMergeAnswers(choice, session().gPickBuf);
    return choice;
  };
}

void frmDEntImp::wireHeader() {
  OutsourcedWindow::wireHeader();
  onSignal(Command1, &QPushButton::clicked, [this] { importWorkOrderLines(); });
  onSignal(Command4, &QPushButton::clicked, [this] { importDeliveryLines(); });
  onSignal(Command2, &QPushButton::clicked, [this] { convertToDeliveryNotes(); });
}

void frmDEntImp::convertToDeliveryNotes() {
  const QString number = currentKey();
  if (mode() != records::RecordMode::Browse || number.isEmpty()) return;
  const auto askAgain = [](const QString& text) {
    return platform::prompter().message(text, QStringLiteral("已轉出貨單"), platform::Icon::Information,
                                        platform::Buttons::OkCancel) == platform::Answer::Ok;
  };
  for (;;) {
    // The receipt stays as read while the user chooses: its lock first, then the lines and marks as stored.
    documents::ConversionLocks locks;
    if (!locks.take(kReceiptFunction, number)) return;
    NoteHistory history;
    if (!runShowingErrors([&] { history = noteHistoryOf(number); })) return;
    showStoredRecord(number);
    int oldALSake = 2;
    QStringList marks;
    for (const auto& line : history.lines)
      if (!line.second.isEmpty() && !marks.contains(line.second)) marks << line.second;
    if (!marks.isEmpty()) {
      oldALSake = 1;
      if (!askAgain(QStringLiteral("本委外入庫單已分批轉出貨單，編號：") + QString(marks.join(QLatin1Char(','))).remove(kNoteMark) +
                    QStringLiteral("，\r確定重新再轉一次嗎？")))
        return;
    }
    if (!history.source.isEmpty()) {
      oldALSake = 0;
      if (!askAgain(QStringLiteral("本委外入庫單已轉出貨單，編號：") + QString(history.source).remove(kNoteMark) +
                    QStringLiteral("，\r確定重新再轉一次嗎？")))
        return;
    }
    if (lineMap()->lineCount() == 0) {
      platform::inform(QStringLiteral("本委外入庫單尚未輸入明細，無法執行拋轉作業！"), QStringLiteral("無法拋轉"));
      return;
    }
    if (!documents::mayWriteTargets(sales::delivery::kNoteFunction, sales::delivery::kNoteTable, false)) return;
    const QString earlier = earlierWholeNote(history.source);
    const std::optional<NoteRunChoice> choice = noteDialog ? noteDialog(this, oldALSake, earlier) : std::nullopt;
    if (!choice) return;
    if (choice->removeEarlier && !documents::mayWriteTargets(sales::delivery::kNoteFunction, sales::delivery::kNoteTable, true)) return;
    // The earlier notes the run deletes or changes: their locks, and none that a statement or a reviewed voucher took.
    for (const auto& [note, deleted] : notesChangedBy(*choice, earlier))
      if (!locks.take(sales::delivery::kNoteFunction, note) ||
          !documents::targetReplaceable(&Session::gConnTrade, sales::delivery::kNoteTable, note, deleted))
        return;
    QStringList notes;
    std::optional<sales::delivery::NoteTaken> taken;
    const ConversionOutcome outcome = runConversion([&] {
      try {
        notes = ConvertReceiptToDeliveryNotes(number, *choice, history);
      } catch (const sales::delivery::NoteTaken& e) {
        taken.emplace(e);
      }
    });
    if (taken) platform::inform(taken->description(), taken->title());
    if (outcome == ConversionOutcome::Meanwhile) continue;
    if (outcome == ConversionOutcome::Failed || taken) return;
    showStoredRecord(number);  // the link and marks as written
    if (platform::prompter().message(QStringLiteral("拋轉出貨單，單號：") + documents::convertedDocumentsText(notes, choice->whole) +
                                         QStringLiteral("完成！\r\n請問是否自動開啟出貨單？"),
                                     QStringLiteral("拋轉完成"), platform::Icon::Information,
                                     platform::Buttons::YesNo) == platform::Answer::Yes &&
        isWindowRegistered(QStringLiteral("frmDDvr")))
      loadWindow(QStringLiteral("frmDDvr"))->show();
    return;
  }
}

void frmDEntImp::importWorkOrderLines() {
  runLineImport(QStringLiteral("frmDEntIFromWk"), "sOpenEntimp",
                {{"sOpenEntimp", 0}, {"targetWindow", QVariant::fromValue<QObject*>(this)}});
}

void frmDEntImp::importDeliveryLines() {
  runLineImport(QStringLiteral("frmDEntIFromED"), "sOpenEntimp",
                {{"sOpenEntimp", 0}, {"targetWindow", QVariant::fromValue<QObject*>(this)}});
}

void frmDEntImp::printRecord() {
  printTradeStyle(fa, [this] {
    if (std::lround(text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt71t7"),
                                                          QStringLiteral("0")))) == 0)
      return false;
    PrintFlowCard();
    return true;
  });
}

void frmDEntImp::PrintFlowCard() {
  const report::Table cards = FlowCardRows(*fa, numberBox()->text());
  for (int row = 1; row <= fa->Rows() - 2; ++row) fa->setTextMatrix(row, kind().recordColumn, QString());
  const int height = int(std::lround(text::readNumber(
      platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt71t8"), QStringLiteral("5000")))));
  report::Report cardReport = flowCardReport(session().gCompanyName, height);
  cardReport.setDataSource(cards);
  // Whatever print mode the options chose, the cards come in a preview to print from.
  report::showPreview(cardReport, true, this);
}

void frmDEntImp::lineRemoving(int row) {
  if (!settings().unlinkWorkOrders && !settings().unlinkDeliveries) return;
  QString entry;
  using namespace linecol;
  for (int col : {kCode, kName, kSpec, kProcess, kQuantity, kUnit, kDelivered})
    entry += fa->TextMatrix(row, col) + kFieldSeparator;
  deleted_.add(entry + QString::number(row) + kFieldSeparator);
}

std::vector<RemovedLine> frmDEntImp::removedLines(const QStringList& entries) const {
  std::vector<RemovedLine> lines;
  for (const QString& entry : entries) {
    const QStringList f = entry.split(kFieldSeparator);
    lines.push_back({f.value(0), f.value(1), f.value(2), f.value(3), text::readNumber(f.value(4)), f.value(5),
                     text::clampToInt<int>(text::readNumber(f.value(7)))});
  }
  return lines;
}

std::vector<ReceiptLine> frmDEntImp::receiptLines() const {
  const records::LineMap& map = *lineMap();
  std::vector<ReceiptLine> lines;
  for (int row = 1; row <= map.lineCount(); ++row) {
    const auto text = [&](const char* column) { return map.text(row, QString::fromUtf8(column)); };
    const auto number = [&](const char* column) { return map.value(row, QString::fromUtf8(column)).toDouble(); };
    ReceiptLine l;
    l.code = text("品號");
    l.name = text("品名");
    l.spec = text("規格");
    l.process = text("加工種類");
    l.unit = text("單位");
    l.quantity = number("數量");
    l.price = number("單價");
    l.amount = number("小計");
    l.due = map.value(row, QStringLiteral("預交日")).toLongLong();
    l.delivered = number("已交量");
    l.note = text("明細備註");
    lines.push_back(std::move(l));
  }
  return lines;
}

OutsourcedReceipt frmDEntImp::receipt() const {
  const records::FieldMap& f = *fieldMap();
  const auto flag = [&f](const char* column) { return f.value(QString::fromUtf8(column)).toInt() != 0; };
  OutsourcedReceipt r;
  documents::readScheduledTradeHeader(f, r);
  r.source = f.text(QStringLiteral("批轉來源"));
  r.statement = f.text(QStringLiteral("對帳單號"));
  r.inStock = flag("狀況");
  r.withMaterial = flag("帶料");
  for (ReceiptLine& l : receiptLines())
    if (!l.code.isEmpty()) r.lines.push_back(std::move(l));  // a row without a product is never stored
  return r;
}

std::vector<RemovedLine> frmDEntImp::shownLines() const {
  std::vector<RemovedLine> removed;
  int row = 0;
  for (const ReceiptLine& l : receiptLines())
    removed.push_back({l.code, l.name, l.spec, l.process, l.quantity, l.unit, ++row});
  return removed;
}

std::optional<records::RecordPostings> frmDEntImp::planSave() {
  std::optional<records::RecordPostings> postings = OutsourcedWindow::planSave();
  if (!postings) return std::nullopt;
  links_ = linkedLines();
  // The save stores the lines that have a code, in grid order: where each imported line will stand when the
  // stored receipt is shown again.
  storedRows_.clear();
  int stored = 0;
  for (int row = 1; row <= lineMap()->lineCount(); ++row)
    if (!fa->TextMatrix(row, documentLines()->columns().code).isEmpty()) storedRows_[row] = ++stored;
  removal_ = SourceUnmarks();
  if (deleted_.count() > 0) {
    // The chooser is answered now, before the run holds the files; declining it stops the save.
    std::optional<SourceUnmarks> plan;
    if (!runShowingErrors([&] {
          plan = planSourceUnmarks(removedLines(deleted_.entries()), settings().unlinkWorkOrders,
                                   settings().unlinkDeliveries, partnerCode(), numberBox()->text());
        }) ||
        !plan)
      return std::nullopt;
    removal_ = *plan;
  }
  // A corrected number takes the receipt's marks along.
  renumberedFrom_.clear();
  if (mode() == records::RecordMode::Editing && !text::codesEqual(lockedNumber(), numberBox()->text()))
    renumberedFrom_ = lockedNumber();
  if (hasWorkOrderLink(links_) || !removal_.workOrderLines.empty() || !renumberedFrom_.isEmpty())
    postings->files.push_back(&Session::gConnAddDoc);
  return postings;
}

void frmDEntImp::writeDetails(SaveRun& run) {
  OutsourcedWindow::writeDetails(run);
  if (!renumberedFrom_.isEmpty()) RenameReceiptLinks(run, renumberedFrom_, numberBox()->text());
  // Removed lines give back first: a source line imported again in this edit is then marked as it will stand.
  removal_.receipt = numberBox()->text();
  applySourceUnmarks(run, removal_);
  marked_ = MarkSourceLines(run, links_, numberBox()->text(), settings().fullShare);
}

void frmDEntImp::recordSaved() {
  // Only after the commit: a failed save keeps the link records in the grid for the retry, which then marks once.
  // The stored receipt shown again has no records (they are never stored): a line whose source line the save did
  // not find keeps its record, so that the next save tries it again.
  std::set<int> marked;
  for (const std::vector<int>* rows : {&marked_.workOrders, &marked_.deliveries})
    marked.insert(rows->begin(), rows->end());
  unmarkedOf_ = numberBox()->text();
  unmarked_.clear();
  for (const documents::LinkedLine& l : links_) {
    const auto stored = storedRows_.find(l.row);
    if (!marked.count(l.row) && stored != storedRows_.end()) unmarked_.emplace_back(stored->second, l.link);
  }
  links_.clear();
  // The stored receipt was shown again with the records an earlier save kept: this save's take their place.
  for (int row = 1; row <= lineMap()->lineCount(); ++row) fa->setTextMatrix(row, kind().recordColumn, QString());
  restoreUnmarkedRecords();
  if (!marked_.workOrders.empty())
    platform::inform(QStringLiteral("從託工單委入 ") + QString::number(marked_.workOrders.size()) + QStringLiteral(" 筆資料。"),
                     QStringLiteral("託工單委入"));
  if (!marked_.deliveries.empty())
    platform::inform(QStringLiteral("從委出單匯入委入 ") + QString::number(marked_.deliveries.size()) +
                         QStringLiteral(" 筆資料。"),
                     QStringLiteral("委出單匯入委入"));
  marked_ = MarkedRows();
  deleted_.clear();
  OutsourcedWindow::recordSaved();
}

void frmDEntImp::showRecord() {
  OutsourcedWindow::showRecord();
  restoreUnmarkedRecords();
}

void frmDEntImp::editStarted() {
  OutsourcedWindow::editStarted();  // the lines read again as stored
  restoreUnmarkedRecords();
}

void frmDEntImp::restoreUnmarkedRecords() {
  if (unmarked_.empty() || !text::codesEqual(numberBox()->text(), unmarkedOf_)) return;
  const int record = kind().recordColumn;
  const int code = documentLines()->columns().code;
  for (const auto& [row, link] : unmarked_) {
    const std::optional<SourceLink> source = parseSourceLink(link);
    if (row > lineMap()->lineCount() || !source || !fa->TextMatrix(row, record).isEmpty() ||
        !text::codesEqual(fa->TextMatrix(row, code), source->code))
      continue;
    fa->setTextMatrix(row, record, link);
  }
}

records::RecordPostings frmDEntImp::planDelete(const QString& key) {
  records::RecordPostings postings;
  // A work order converted whole into this receipt loses its link (in the work-order file) whatever else goes.
  postings.files.push_back(&Session::gConnAddDoc);
  deleting_ = SourceUnmarks();
  deletingLines_ = shownLines();
  if (!runShowingErrors([&] { deletingSource_ = deliveryMadeInto(fieldText(kind().linkColumn), key); })) {
    postings.declined = true;
    return postings;
  }
  // A receipt made in one piece from a delivery gives that delivery back its quantities; any other receipt takes
  // its marks back from every line, as the settings say.
  if (!deletingSource_.isEmpty()) return postings;
  const std::optional<SourceUnmarks> plan = planSourceUnmarks(deletingLines_, settings().unlinkWorkOrders,
                                                              settings().unlinkDeliveries, partnerCode(), key);
  // A declined chooser stops the delete before anything is written.
  if (!plan) {
    postings.declined = true;
    return postings;
  }
  deleting_ = *plan;
  return postings;
}

void frmDEntImp::deleteDetails(SaveRun& run, const QString& key) {
  OutsourcedWindow::deleteDetails(run, key);
  if (text::codesEqual(key, unmarkedOf_)) unmarked_.clear();
  documents::unlinkSources(run, &Session::gConnAddDoc, QStringLiteral("託工單"), QStringLiteral("批轉單號"),
                           kWorkOrderMark.full + key);
  if (!deletingSource_.isEmpty()) {
    GiveBackConvertedDelivery(run, deletingSource_, key, deletingLines_);
    return;
  }
  deleting_.receipt = key;
  applySourceUnmarks(run, deleting_);
}

}  // namespace ganu::purchase::outsourcing
