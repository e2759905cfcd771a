#include "ganu/purchase/outsourcing/frmDEntImp.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/purchase/outsourcing/FlowCards.h"
#include "ganu/purchase/outsourcing/frmDEntImp_SET.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/PreviewWindow.h"
#include "platform/settings/Settings.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::outsourcing {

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
  connect(Command1, &QPushButton::clicked, this, [this] { importWorkOrderLines(); });
  connect(Command4, &QPushButton::clicked, this, [this] { importDeliveryLines(); });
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
  const report::Table cards = FlowCardRows(*fa, Txt[0]->text());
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
  for (int col : {1, 2, 3, 4, 5, 6, 9}) entry += fa->TextMatrix(row, col) + kFieldSeparator;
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

std::vector<RemovedLine> frmDEntImp::shownLines() const {
  std::vector<RemovedLine> lines;
  for (int row = 1; row <= lineMap()->lineCount(); ++row)
    lines.push_back({fa->TextMatrix(row, 1), fa->TextMatrix(row, 2), fa->TextMatrix(row, 3), fa->TextMatrix(row, 4),
                     fa->ValueMatrix(row, 5), fa->TextMatrix(row, 6), row});
  return lines;
}

std::optional<records::RecordPostings> frmDEntImp::planSave() {
  std::optional<records::RecordPostings> postings = OutsourcedWindow::planSave();
  if (!postings) return std::nullopt;
  links_ = linkedLines();
  removal_ = SourceUnmarks();
  if (deleted_.count() > 0) {
    // The chooser is answered now, before the run holds the files; declining it stops the save.
    std::optional<SourceUnmarks> plan;
    if (!runShowingErrors([&] {
          plan = planSourceUnmarks(removedLines(deleted_.entries()), settings().unlinkWorkOrders,
                                   settings().unlinkDeliveries, Txt[1]->text(), Txt[0]->text());
        }) ||
        !plan)
      return std::nullopt;
    removal_ = *plan;
  }
  // A corrected number takes the receipt's marks along.
  renumberedFrom_.clear();
  if (mode() == records::RecordMode::Editing && lockedNumber().compare(Txt[0]->text(), Qt::CaseInsensitive) != 0)
    renumberedFrom_ = lockedNumber();
  if (hasWorkOrderLink(links_) || !removal_.workOrderLines.empty() || !renumberedFrom_.isEmpty())
    postings->files.push_back(&Session::gConnAddDoc);
  return postings;
}

void frmDEntImp::writeDetails(SaveRun& run) {
  OutsourcedWindow::writeDetails(run);
  if (!renumberedFrom_.isEmpty()) RenameReceiptLinks(run, renumberedFrom_, Txt[0]->text());
  // Removed lines give back first: a source line imported again in this edit is then marked as it will stand.
  removal_.receipt = Txt[0]->text();
  applySourceUnmarks(run, removal_);
  marked_ = MarkSourceLines(run, links_, Txt[0]->text(), settings().fullShare);
}

void frmDEntImp::recordSaved() {
  // Only after the commit: a failed save keeps the link records for the retry, which then marks once.
  const int record = kind().recordColumn;
  for (const std::vector<int>* rows : {&marked_.workOrders, &marked_.deliveries})
    for (int row : *rows)
      if (row < fa->Rows()) fa->setTextMatrix(row, record, QString());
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

records::RecordPostings frmDEntImp::planDelete(const QString& key) {
  records::RecordPostings postings;
  deleting_ = SourceUnmarks();
  deletingSource_ = Txt[3]->text();
  deletingLines_ = shownLines();
  // A receipt made in one piece from a delivery gives that delivery back its quantities; any other receipt takes
  // its marks back from every line, as the settings say.
  if (!deletingSource_.isEmpty()) return postings;
  const std::optional<SourceUnmarks> plan = planSourceUnmarks(deletingLines_, settings().unlinkWorkOrders,
                                                              settings().unlinkDeliveries, Txt[1]->text(), key);
  // A declined chooser stops the delete before anything is written.
  if (!plan) {
    postings.declined = true;
    return postings;
  }
  deleting_ = *plan;
  if (!deleting_.workOrderLines.empty()) postings.files.push_back(&Session::gConnAddDoc);
  return postings;
}

void frmDEntImp::deleteDetails(SaveRun& run, const QString& key) {
  OutsourcedWindow::deleteDetails(run, key);
  if (!deletingSource_.isEmpty()) {
    GiveBackConvertedDelivery(run, deletingSource_, key, deletingLines_);
    return;
  }
  deleting_.receipt = key;
  applySourceUnmarks(run, deleting_);
}

}  // namespace ganu::outsourcing
