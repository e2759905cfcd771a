/*
 * Writes an order's lines as jobs into the production database and later turns a job's records
 * into a status text. The mark in the line's 製程 column ties both halves together: productionLink
 * writes it, and jobOfLink reads it back, both to skip lines already handed over and to find the
 * job whose progress is wanted. The hand-over does its reading and writing in one save run across
 * both databases, while the progress lookup keeps a connection of its own.
 */
#include "ganu/sales/orders/ProductionHandOver.h"

#include <QDateTime>
#include <QRegularExpression>
#include <limits>

#include "ganu/core/NamedRow.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/config/ProductionDatabase.h"
#include "platform/text/RocDates.h"

namespace ganu::sales::orders {

namespace {

// jobOfLink spells the same prefix out in its pattern, so the two must change together or written
// marks are no longer recognised.
const QString kLinkPrefix = QStringLiteral("轉製令");
// The alias under which the hand-over's run attaches the production database.
const QString kProductionAlias = QStringLiteral("Polt");

// A date number yyyymmdd as the production database keeps dates: the Republic-of-China date number, null for none.
QVariant rocDate(qint64 ymd) { return ymd <= 0 ? QVariant() : QVariant(text::rocNumberOfDateNumber(ymd)); }

// The month of a date number, null for none.
QVariant monthOf(qint64 ymd) { return ymd <= 0 ? QVariant() : QVariant((ymd / 100) % 100); }

// The order's header values the jobs need. The dates are yyyymmdd numbers; an empty column reads
// as 0, which rocDate and monthOf turn into null.
struct StoredOrder {
  QString customer;
  qint64 promised = 0;  // 預交日期: the date the shop schedules the job by
  qint64 billing = 0;
  qint64 planned = 0;
};

StoredOrder readOrder(SaveRun& run, const QString& orderNo) {
  const db::Recordset rows = run.query(QStringLiteral("SELECT 廠商名稱, 預交日期, 請款日期, 計畫日期 FROM ") +
                                           run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單")) +
                                           QStringLiteral(" WHERE 編號 = ?"),
                                       {orderNo});
  // The order may have been deleted since the window showed it; the error ends the run before
  // anything is written.
  if (rows.rowCount() == 0) throw RuntimeError(3021, QStringLiteral("訂貨單 ") + orderNo + QStringLiteral(" 已不存在"));
  return {rows.value(0, 0).toString(), rows.value(0, 1).toLongLong(), rows.value(0, 2).toLongLong(),
          rows.value(0, 3).toLongLong()};
}

// A mark alone does not prove a hand-over, since its job may have been removed from Mark. Such a
// line counts as not handed over and gets a new job.
bool jobStored(SaveRun& run, const OtherFile& polt, qint32 job) {
  return run.scalar(QStringLiteral("SELECT count(*) FROM ") + run.table(polt, QStringLiteral("Mark")) +
                        QStringLiteral(" WHERE SNum = ?"),
                    {job})
             .toInt() > 0;
}

// A moment as the production database keeps it ("YYYY-MM-DD HH:MM:SS"), shown in `format`; empty for none.
QString momentText(const QVariant& value, const QString& format) {
  const QString stored = value.toString().trimmed();
  if (stored.isEmpty()) return {};
  QDateTime moment = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // A text that does not parse as a full moment is tried as a date alone, taken at midnight:
  // "2024-03-05" shown as MM/dd gives "03/05". A text that fails both ways is returned as stored.
  if (!moment.isValid()) moment = QDateTime(QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
  return moment.isValid() ? moment.toString(format) : stored;
}

// The step label of a work type: its number followed by its name ("5焊接"); empty for none.
QString stepLabel(int workType) {
  const QString name = CNToWork(workType);
  // Relies on the form of the names in CNToWork: two characters, an underscore and one digit.
  return name.isEmpty() ? QString() : name.right(1) + name.left(2);
}

}  // namespace

QString productionLink(qint32 job) { return kLinkPrefix + QString::number(job); }

std::optional<qint32> jobOfLink(const QString& link) {
  // Anchored at both ends, so "轉製令12" gives 12 while "轉製令單12" gives nothing.
  static const QRegularExpression jobLink(QStringLiteral("^轉製令([0-9]{1,10})$"));
  const QRegularExpressionMatch m = jobLink.match(link.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  const qint64 job = m.captured(1).toLongLong();
  // Ten digits fit the 64-bit number but may exceed a job number: 2147483648 is refused here
  // instead of wrapping to a negative job.
  if (job <= 0 || job > std::numeric_limits<qint32>::max()) return std::nullopt;
  return qint32(job);
}

HandOver HandOverOrderToProduction(const QString& orderNo) {
  // Opened first on its own to check the password; the run attaches the same file.
  const QString path = platform::openProductionDatabase(session().gDbPwd)->path();
  const OtherFile polt{kProductionAlias, path};
  return inSaveRun(&Session::gConnSubTrade, {}, {polt}, [&](SaveRun& run) {
    HandOver result;
    const StoredOrder order = readOrder(run, orderNo);
    const QString lineTable = run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細"));
    const db::Recordset lines = run.query(
        QStringLiteral("SELECT rowid, 品號, 品名, 數量, 小計, 製程 FROM ") + lineTable +
            QStringLiteral(" WHERE 編號 = ? ORDER BY 項次, rowid"),
        {orderNo});
    // Read once and then counted up with the jobs written; a skipped line uses up no number.
    qint32 job = platform::nextJobNumber(run.connection(), polt.alias);
    // The cast compares positions as numbers, for as texts "9" would rank above "10". An empty
    // queue gives 0, so its first row gets position 1.
    qint64 position = run.scalar(QStringLiteral("SELECT IFNULL(MAX(CAST(SOp AS INTEGER)), 0) FROM ") +
                                 run.table(polt, QStringLiteral("Tmp_Mark")))
                          .toLongLong();
    const QString queueTable = run.table(polt, QStringLiteral("Tmp_Mark"));
    const QString jobTable = run.table(polt, QStringLiteral("Mark"));
    // Prepared once and run again for each new job.
    db::Statement link =
        run.prepare(QStringLiteral("UPDATE ") + lineTable + QStringLiteral(" SET 製程 = ? WHERE rowid = ?"));
    const QString customer = order.customer.left(2);
    for (int i = 0; i < lines.rowCount(); ++i) {
      const int lineNo = i + 1;
      if (const std::optional<qint32> earlier = jobOfLink(lines.value(i, 5).toString());
          earlier && jobStored(run, polt, *earlier)) {
        ++result.alreadyHandedOver;
        continue;
      }
      const QString code = lines.value(i, 1).toString();
      const QString name = lines.value(i, 2).toString();
      // 小計 100 for 數量 4 gives an amount of 25; the test for 0 below avoids the division.
      const double quantity = lines.value(i, 3).toDouble();
      // A job's amount is its amount per piece.
      const double amount = quantity == 0 ? 0 : lines.value(i, 4).toDouble() / quantity;
      ++position;
      // The queue row packs order number and line, and code and name, into one text each, parted
      // by a carriage return; the job row keeps them in separate columns.
      insertRow(run, queueTable,
                {{QStringLiteral("SNum"), job},
                 {QStringLiteral("SOp"), position},
                 {QStringLiteral("OrderNum"), QString(orderNo + QChar(13) + QString::number(lineNo))},
                 {QStringLiteral("PrtNum"), QString(code + QChar(13) + name)},
                 {QStringLiteral("MarkQ"), quantity},
                 {QStringLiteral("OrderDate"), rocDate(order.promised)},
                 {QStringLiteral("CusName"), customer},
                 {QStringLiteral("PlanStart"), rocDate(order.planned)},
                 {QStringLiteral("SWork"), QStringLiteral("11111111")},
                 {QStringLiteral("Amount"), amount}});
      // The job names its order by the whole order number and its line by the line's position, as the
      // production program's own import names them: a number cut short would name another order.
      insertRow(run, jobTable,
                {{QStringLiteral("SNum"), job},
                 {QStringLiteral("OrderNum"), orderNo},
                 {QStringLiteral("MarkNum"), QString::number(lineNo)},
                 {QStringLiteral("PrtNum"), code},
                 {QStringLiteral("PrtName"), name},
                 {QStringLiteral("MarkQ"), quantity},
                 {QStringLiteral("ListAcc"), monthOf(order.billing)},
                 {QStringLiteral("OrderDate"), rocDate(order.promised)},
                 {QStringLiteral("CusName"), customer},
                 {QStringLiteral("PicKy"), QStringLiteral("新圖")},
                 {QStringLiteral("PlanStart"), rocDate(order.planned)},
                 {QStringLiteral("Amount"), amount},
                 {QStringLiteral("SWork"), QStringLiteral("11111111")}});
      // The statement must be reset before new values can be bound for the next line. The rowid
      // selects exactly the line that was read, even where several share a 項次.
      link.reset();
      link.bind(1, productionLink(job));
      link.bind(2, lines.value(i, 0));
      link.run();
      result.jobs.push_back(job);
      // Stops before the increment could overflow. The error abandons the whole run, including
      // jobs already inserted.
      if (job == std::numeric_limits<qint32>::max()) throw RuntimeError(6, QStringLiteral("溢位"));
      ++job;
    }
    return result;
  });
}

// The range test guards the table access: type 5 takes entry 4, "焊接_5", while 0 and 9 give the
// empty text.
QString CNToWork(int workType) {
  static const char* const names[] = {"拆圖_1", "程式_2", "沖孔_3", "折床_4", "焊接_5", "塗裝_6", "組立_7", "出貨_8"};
  if (workType < 1 || workType > 8) return {};
  return QString::fromUtf8(names[workType - 1]);
}

// Constructor and destructor are defined here because the header only declares db::Connection, and
// the unique_ptr needs the full type to delete it.
ProductionProgress::ProductionProgress() = default;
ProductionProgress::~ProductionProgress() = default;

// Picks one process record of the job and words it by the first case that applies, from delivered
// down to in progress.
QString ProductionProgress::GetProductionProgress(const QString& link) {
  const std::optional<qint32> job = jobOfLink(link);
  if (!job) return {};
  // Opened only once a mark names a job, so an order without handed-over lines never opens the
  // production database.
  if (!connection_) connection_ = platform::openProductionDatabase(session().gDbPwd);
  // Of several process records the highest work type wins and, within it, the latest start: types
  // 3 and 5 present give the record of type 5.
  const db::Recordset rows = connection_->query(
      QStringLiteral("SELECT Mark.DvrNo, Mark_son.WorkType, Mark_son.SDate, Mark_son.EDate, Mark_son.Worker, "
                     "Mark_son.Pause, Mark.DvrDate, Mark.DvrUser FROM Mark INNER JOIN Mark_son ON Mark.SNum = "
                     "Mark_son.SNum WHERE Mark.SNum = ? ORDER BY Mark_son.WorkType DESC, Mark_son.SDate DESC LIMIT 1"),
      {*job});
  if (rows.rowCount() == 0) return {};
  const auto text = [&](int col) { return rows.value(0, col).isNull() ? QString() : rows.value(0, col).toString(); };
  const QString label = stepLabel(rows.value(0, 1).toInt());
  const QString worker = text(4);
  // The order of the tests matters. A delivery date outranks the process record; an end date means
  // paused when Pause is not 0 and finished otherwise; a start date alone means in progress. With
  // none of the three the status stays empty.
  QString status;
  if (!text(6).isEmpty())
    status = QStringLiteral("8出貨") + momentText(rows.value(0, 6), QStringLiteral("MM/dd")) + QStringLiteral("：") +
             text(7);
  else if (!text(3).isEmpty() && rows.value(0, 5).toInt() != 0)
    status = label + QStringLiteral("暫停_") + worker + momentText(rows.value(0, 2), QStringLiteral("MM/dd"));
  else if (!text(3).isEmpty())
    status = label + QStringLiteral("完成_") + worker + QLatin1Char(' ') +
             momentText(rows.value(0, 2), QStringLiteral("MM/dd HH:mm"));
  else if (!text(2).isEmpty())
    status = label + QStringLiteral("加工中：") + worker + QChar(13) +
             momentText(rows.value(0, 2), QStringLiteral("MM/dd HH:mm"));
  // Added after whichever case applied, on a line of its own.
  if (!text(0).isEmpty()) status += QChar(13) + QStringLiteral("出貨單:") + text(0);
  return status;
}

}  // namespace ganu::sales::orders
