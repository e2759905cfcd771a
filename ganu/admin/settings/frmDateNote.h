#pragma once
#include <QDate>
#include <QWidget>
#include <array>
#include <functional>

#include "ganu/admin/settings/DiaryNotes.h"

class QDateEdit;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::admin::settings {

// The diary calendar "行事曆編輯": two weeks, Monday to Sunday, as fourteen day boxes with the day's holiday,
// its weekly-rest colour and its note lines; the save stores the whole fortnight in one run.
class frmDateNote : public QWidget {
  Q_OBJECT

 public:
  explicit frmDateNote(QWidget* parent = nullptr);
  ~frmDateNote() override;

  std::array<QLabel*, 14> Week{};
  std::array<QLabel*, 14> DayNum{};
  std::array<QLabel*, 14> FSDayTxt{};
  std::array<grid::FlexGrid*, 14> fa{};
  std::array<QLabel*, 14> Lab{};
  QLabel* Label1;
  QLabel* Label2;
  QDateEdit* DTPicker1;
  QPushButton* Image1;
  QPushButton* Image2;
  QPushButton* Command5;  // 列印
  QPushButton* Command4;  // 儲存
  QPushButton* Command3;  // 半年曆
  QPushButton* Command1;  // 休假日及工時設定
  QPushButton* Command2;  // 離開

  bool timeFormat() const { return timeFormat_; }
  QDate boxDate(int k) const { return monday_.addDays(k); }
  QDate baseDate() const { return base_; }
  void fillFortnight(const QDate& date);
  void loadMarks();
  // The lines the boxes hold now.
  Fortnight boxLines() const;
  bool save();
  bool print();
  void turn(int days);

 private:
  // Runs a read of what the window shows, its failure shown in the window's box; at the opening a file held is the
  // opening's to say.
  void readShowingErrors(const std::function<void()>& read);
  void layOutGrid(grid::FlexGrid* g);
  void fillBox(int k);
  void afterEdit(int k, int row, int col);
  void editNote(int k);
  void paintWeeklyRest();

  bool timeFormat_ = false;
  QDate base_;
  QDate monday_;
  DiaryMarks marks_;
};

}  // namespace ganu::admin::settings
