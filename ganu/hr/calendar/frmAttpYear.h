#pragma once
#include <QDate>
#include <QDialog>
#include <array>

class QCalendarWidget;

namespace ganu::calendar {

// The half-year calendar "半年曆": six months at once around YmrDate (two before its month, three after). A day
// picked (clicked, or Enter on it) is returned in YmrDate with YND 1; closing without a pick leaves YND 0. Turning
// one month view lines the others up behind it.
class frmAttpYear : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QDate YmrDate READ ymrDate WRITE setYmrDate)
  Q_PROPERTY(int YND READ ynd)

 public:
  explicit frmAttpYear(QWidget* parent = nullptr);

  QDate ymrDate() const { return ymrDate_; }
  void setYmrDate(const QDate& date);
  int ynd() const { return ynd_; }

  std::array<QCalendarWidget*, 6> MonthView1{};

  // The other views lined up behind view k, which shows `selected`.
  void lineUp(int k, const QDate& selected);

 private:
  void pick(const QDate& date);
  QDate ymrDate_;
  int ynd_ = 0;
  bool lining_ = false;
};

}  // namespace ganu::calendar
