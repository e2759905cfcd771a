#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Connection.h"
#include "polt/scheduling/Ticker.h"

class QLabel;
class QTimer;

namespace grid {
class FlexGrid;
}

namespace polt::scheduling {

class frmWorkChang;

// The shop-floor terminal "現場作業": the work queue, all of it or the jobs waiting at one process, worked from the
// keyboard alone. Any key on the grid opens the code entry; the accepted code lists a process ("/"), starts or
// resumes ("+"), finishes ("-") or pauses ("*") the current row's job for the typing worker. No login: the worker
// is known by the ID of the code. Each work operation is one transaction.
class frmWork : public QWidget {
  Q_OBJECT

 public:
  explicit frmWork(QWidget* parent = nullptr);
  ~frmWork() override;

  // Opens the connection and lists every queued job; an empty queue says so and closes the window when shown. A
  // reading that fails is said once, and the window does not open.
  void Form_Load();
  void FillWorkGrid(int process);
  void RunWorkCode(const QString& code);
  void Timer1_Timer();

  // The terminal's state, kept while the program runs (closing and reopening the terminal keeps it).
  static QString PeID;
  static int ContrlWork;
  static int Worki;
  static QString NwSQL;

  int CurRow = 0;
  bool StatePaused = false;  // the pause colour last seen: blue when true, green otherwise
  std::vector<qint32> RowSNum;
  double OpenJobs = 0;
  qint64 OpenAmount = 0;
  int MsgBarBottom = 1;
  bool CloseOnActivate = false;
  Ticker ticker;

  grid::FlexGrid* MSHFlexGrid1;
  QLabel* Label1;
  QLabel* Label2;
  QTimer* Timer1;

  // Shows the code entry modally; tests put their typing in its place.
  static std::function<void(frmWorkChang&)> showCodeEntry;
  // Shows the abnormality reports of one product modally (a double-click on a product shown red); none
  // registered: the double-click does nothing.
  static std::function<void(const QString& product, QWidget* owner)> openAbnormalityForProduct;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void keyOnGrid(const QString& typed);
  void setHeader();
  void highlight(int row, bool on);
  // Opens the code entry for the current row (or none) and runs the accepted code.
  void askCode(const QString& firstWord, bool withRow);
  void relist(int process);
  QString statusCaption(const QString& id, const QString& verb, int process) const;
  void showFailure(const std::exception& e);

  std::unique_ptr<db::Connection> connection_;
  QString woUser_;
  // What the key press read of the current row, for the code that follows.
  double remainingAtKey_ = 0;
  int workersAtKey_ = 0;
  double reportedQuantity_ = 0;
  quint8 woption_ = 0;
  // The summary of the last fill, repeated in a start's caption.
  QString openTail_;
};

}  // namespace polt::scheduling
