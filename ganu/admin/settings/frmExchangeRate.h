#pragma once
#include <QDate>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::admin::settings {

// The exchange-rate editor "匯率設定": one row per currency of the currency list with the rate of the day in the
// date box. A day typed into the box (or picked) shows that day's stored rates at once, so the rates on screen
// are always the box's day's; the save replaces the day's rows in one run.
class frmExchangeRate : public QWidget {
  Q_OBJECT

 public:
  explicit frmExchangeRate(QWidget* parent = nullptr);
  ~frmExchangeRate() override;

  QLineEdit* MBox_Imp0;
  QPushButton* Cmd_Date0;
  grid::FlexGrid* fa;
  QPushButton* Command1;  // 儲  存
  QPushButton* Command2;  // 離  開

  void InitRateGrid();
  void LoadDayRates();
  // True when the day's rates were stored.
  bool saveRates();
  // The day whose rates the grid shows.
  QDate shownDay() const { return shownDay_; }

 private:
  void dateTyped();
  QDate shownDay_;
};

}  // namespace ganu::admin::settings
