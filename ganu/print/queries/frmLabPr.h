#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

#include "ganu/core/DocTables.h"
#include "ganu/print/queries/LabelPrint.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::queries {

// The label field chooser shared by frmCusPLabPr (a master table's labels) and frmPrtLabPr (product labels): the
// table's columns in a list with a print tick, moved up and down, the title flag ("列印標題") and the font option
// ("直式字體" / "橫式字體"). Protocol: show modally, read PrLabStr: the ticked names each followed by ",", at
// most six; empty when the user left without printing.
class frmLabPr : public QDialog {
  Q_OBJECT

 public:
  QString PrLabStr;

  // Reads the table's columns and the stored choice (it runs by itself when first shown). Throws the
  // database's error when the columns cannot be read.
  void load();
  // The list as loaded or last moved (the ticks as the grid had them then).
  const LabelFields& fields() const { return fields_; }
  int currentRow() const;

  void Command3_Click();  // up
  void Command4_Click();  // down
  void CmdPr_Click();
  void CmdExit_Click();

  QGroupBox* Frame1;
  grid::FlexGrid* fa;
  // The grid's columns: 列印 (a tick) and 欄位.
  enum Col { ColTick, ColName, ColCount };
  QCheckBox* Chk;
  std::array<QRadioButton*, 2> Op;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* CmdPr;
  QPushButton* CmdExit;

 protected:
  explicit frmLabPr(QWidget* parent);
  // What the chooser lists: the caption, the table, its database file, the settings keys' base and the columns
  // the user's rights keep out.
  struct Target {
    QString caption;
    QString table;
    ConnectionMember database = nullptr;
    QString keyBase;
    QStringList keptOut;
  };
  virtual Target target() const = 0;
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void showRows();
  void setCurrentRow(int row);
  void move(bool up);
  void readTicks();
  LabelFields fields_;
  LabelKeys keys_;
  bool loaded_ = false;
};

}  // namespace ganu::queries
