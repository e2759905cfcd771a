#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Connection.h"
#include "polt/queue/WorkQueue.h"

class QAction;
class QDialog;
class QFrame;
class QGroupBox;
class QMenu;
class QPushButton;

namespace grid {
class FlexGrid;
}
namespace report {
class Report;
}

namespace polt::queue {

// The production office's work-queue editor "生管製令編輯": the queued jobs in queue order with their progress,
// value and the running total of their stage, the completion-point marks, and the queue commands. Every command
// changes the queue through the queue's own operations (WorkQueue.h) and then shows the queue as stored.
class frmMRP_Work : public QWidget {
  Q_OBJECT

 public:
  explicit frmMRP_Work(QWidget* parent = nullptr);
  ~frmMRP_Work() override;

  // Opens the connection, reads today's planned value into the caption and lists the queue.
  void Form_Load();
  // Shows `lines` in the grid: columns 0 to 9, RowSNum, FirstIdleRow.
  void FillQueueGrid(const std::vector<QueueLine>& lines);
  void SetQueueGridHeader();
  void ShadeQueueRows();
  void EnterSortPreview();
  void LeaveSortPreview();

  void Command1_Click();  // first
  void Command2_Click();  // up
  void Command3_Click();  // down
  void Command4_Click();  // last
  void Command5_Click();  // remove
  void Command6_Click();  // print
  void Command7_Click();  // refresh
  void Command10_Click();  // sort
  void Command11_Click();  // announcements
  void Command12_Click();  // due date and quantity
  void Command13_Click();  // save the previewed sort
  void Command14_Click();  // leave the preview
  void Command15_Click();  // customer search
  void Command16_Click();  // shipment confirmation
  void Command17_Click();  // delivery-note numbers
  void Command18_Click();  // daily work report
  void Command19_Click();  // unit status
  void mCntr_Click(int index);
  void mCntr_Auto_Click();

  grid::FlexGrid* MSHFlexGrid1;
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  std::array<QPushButton*, 20> Command{};  // Command[1] .. Command[19]; [0] and [9] unused
  QFrame* Text1;  // the customer search's marker line
  QMenu* Pop;
  QAction* mCntr_Auto;
  std::array<QAction*, 8> mCntr{};

  std::vector<qint32> RowSNum;  // index k: the job of grid row k; index 0 unused
  int FirstIdleRow = 0;
  qint64 DayQuota = 0;
  std::vector<SortKey> WkOrder;  // the keys of the last confirmed sort

  // Shows a dialog modally; tests answer them in its place.
  static std::function<void(QDialog&)> showDialog;
  // Shows a report's preview modally.
  static std::function<void(const report::Report&, QWidget*)> showReport;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Reads the queue as stored and shows it; the current row goes to the job `keep` (or row `row`). False and the
  // empty-queue message when the queue is empty.
  bool reload(qint32 keep = 0, int row = 0);
  void moveCurrent(Move how);
  std::pair<int, int> selectedRange() const;
  qint32 jobOfRow(int row) const;
  // The error box of the queue commands: number and description, information icon, empty title.
  static void commandFailed(const std::exception& e);
  db::Connection& connection();

  std::unique_ptr<db::Connection> WorkConn;
  bool previewing_ = false;
};

}  // namespace polt::queue
