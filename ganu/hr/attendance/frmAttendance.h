#pragma once
#include <QLineEdit>
#include <vector>

#include "ganu/hr/attendance/AttendanceSheets.h"
#include "ganu/hr/attendance/DayRules.h"
#include "ganu/records/RecordWindow.h"

namespace grid {
class FlexGrid;
}

namespace ganu::attendance {

using records::RecordMode;

// The attendance window "出勤紀錄管理": one monthly sheet at a time, a row per day with the times of four working
// periods, overtime, leave and absence, each day marked by its class, the durations totalled in the last row. New
// creates sheets through frmAttendanceNew and goes on editing the sheet it made (under the sheet's edit lock);
// save writes the name and the day rows in one run; delete takes the sheet's day rows with it. Function item 101.
class frmAttendance : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmAttendance(QWidget* parent = nullptr);

  // The grid's columns.
  enum Col {
    ColHeader, ColDay, ColWeekday, ColIn1, ColOut1, ColIn2, ColOut2, ColIn3, ColOut3, ColIn4, ColOut4,
    ColOvertime, ColLeave, ColLeaveHours, ColAbsence, ColAbsenceHours, ColCount
  };

  QLineEdit* sheetNumber = nullptr;  // Txt(0), 編號
  QLineEdit* employeeName = nullptr;  // Txt(1), 姓名
  grid::FlexGrid* fa = nullptr;

  // The day rows as the grid holds them, as stored.
  std::vector<SheetDay> daysShown() const;
  // Fills the totals row from the overtime, leave and absence columns.
  void SumSheetTotals();
  const DayRules& dayRules() const { return rules_; }

 protected:
  void buildForm() override;
  void prepareWindow() override;
  QLineEdit* numberBox() const override { return sheetNumber; }
  bool validateSave() override;
  void showRecord() override;
  void clearForm() override;
  void applyModeEditability(RecordMode mode) override;
  void writeDetails(SaveRun& run) override;
  bool startNew() override;
  void editStarted() override;
  QWidget* firstBoxToEdit() const override;
  std::optional<QString> chooseRecordToFind() override;
  void runSettings() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetupSheetGrid(int days);
  void ShowSheet();
  DayRules rules_;
};

}  // namespace ganu::attendance
