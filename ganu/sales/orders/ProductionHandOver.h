#pragma once
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The hand-over of a stored customer order to the production program's database: one job (Mark) and one work
// queue row (Tmp_Mark) per order line, each line marked with "轉製令" + its job number in 製程; and the shop-floor
// progress of a handed-over line, read back from the jobs and their process records (Mark_son).
// The production database is the one the production program uses (its PoltMDB setting), opened with the
// installation's database password.

namespace ganu::sales::orders {

// "轉製令" + the job number: the mark of a handed-over line.
QString productionLink(qint32 job);
// The job number a line's mark names: "轉製令" followed by digits only. Nothing for any other mark, such as a
// manufacturing order's "轉製令單" + number, whose number is no job number.
std::optional<qint32> jobOfLink(const QString& link);

// What one hand-over wrote.
struct HandOver {
  std::vector<qint32> jobs;  // the new jobs, in line order
  int alreadyHandedOver = 0;  // lines whose job was stored before: handed over once only
};

// Hands the order `orderNo` over as stored, in one run over the order file and the production database: job
// numbers go on from the highest over jobs, queue and process records, queue positions from the highest in the
// queue. Each job names the whole order number (OrderNum) and the line's position (MarkNum), takes the order's
// promised date 預交日期 as its OrderDate (the shop schedules by it) and the line's amount per piece (小計 / 數量, 0
// for no quantity) as its Amount. A line whose mark names a job that is still stored gets no second job, so that
// pressing the command twice, or two workstations handing the order over at once, never makes its jobs twice. Any
// failure writes nothing in either file.
HandOver HandOverOrderToProduction(const QString& orderNo);

// The step name and number of a work type: "拆圖_1" ... "出貨_8"; the empty text for any other.
QString CNToWork(int workType);

// The progress lookup of one showing of an order: the production database is opened at the first line that
// asks and read by every further line of the same showing.
class ProductionProgress {
 public:
  ProductionProgress();
  ~ProductionProgress();
  ProductionProgress(const ProductionProgress&) = delete;
  ProductionProgress& operator=(const ProductionProgress&) = delete;

  // The status of the job a line's mark names, from its process record of the highest work type: delivered,
  // paused, finished or in progress, and its delivery number on a further line; the empty text for a mark that
  // names no job, and for a job without process records (unless it has a delivery number).
  QString GetProductionProgress(const QString& link);

 private:
  std::unique_ptr<db::Connection> connection_;
};

}  // namespace ganu::sales::orders
