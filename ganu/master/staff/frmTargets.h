#pragma once
#include <QDialog>
#include <QString>

#include "ganu/master/staff/Targets.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::staff {

// The target windows: the list of employees (or departments) on the left, the year box with its arrows, and
// the month grid of the record shown. One edit lock for the whole window (record "A"); refused, the window stays
// read-only. A save stores the figures under the code and year that were loaded: a year typed into the box counts
// only once Enter (or an arrow) has loaded it. A save is one run; a failure keeps the window open with the
// figures on screen.
class frmTargets : public QDialog {
  Q_OBJECT

 public:
  // The columns of the list fa2: the row header, the code and the name.
  enum ListCol { ListNo, ListCode, ListName, ListCols };
  // The columns of the figures fa: the month, then the four figures of a month as TargetFigures holds them.
  enum FigureCol { FigMonth, FigTarget, FigRate, FigMargin, FigMarginRate, FigCols };

  frmTargets(const TargetTwin& twin, QWidget* parent = nullptr);
  ~frmTargets() override;

  QLabel* Label1;
  QLineEdit* Text1;  // the year
  QToolButton* UpDownUp;
  QToolButton* UpDownDown;
  grid::FlexGrid* fa2;  // the list
  QLineEdit* Text2;     // code quick search
  QLineEdit* Text3;     // name quick search
  grid::FlexGrid* fa;   // the month grid
  QPushButton* Command4;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QCheckBox* Check1;

  bool holdsLock() const { return lockHeld_; }
  QString loadedCode() const { return loadedCode_; }
  int loadedYear() const { return loadedYear_; }

  // Loads the record of the list's current row and the year in the box. When the read fails the record loaded
  // before stays, its row and year chosen again.
  void loadTargets();
  // 存檔: false when nothing was stored.
  bool save();
  void stepYear(bool up);
  void quickSearch(int column, const QString& text);
  // The figures as the grid shows them.
  TargetFigures figuresOnScreen() const;

 protected:
  // Every way out (close box, Esc, a pick) ends here.
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setupGrids();
  void fillList();
  void showFigures(const TargetFigures& figures);
  void afterEdit();

  const TargetTwin& twin_;
  bool lockHeld_ = false;
  QString loadedCode_;
  int loadedYear_ = 0;
  bool loaded_ = false;
};

class frmStufGm : public frmTargets {
  Q_OBJECT
 public:
  explicit frmStufGm(QWidget* parent = nullptr) : frmTargets(employeeTargets(), parent) {}
};

class frmParkGm : public frmTargets {
  Q_OBJECT
 public:
  explicit frmParkGm(QWidget* parent = nullptr) : frmTargets(departmentTargets(), parent) {}
};

}  // namespace ganu::staff
