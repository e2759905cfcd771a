#pragma once
#include <QDialog>
#include <array>

#include "polt/scheduling/JobQuery.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace polt::scheduling {

// The scheduling query "生管作業排序方式及設定": up to four conditions on labelled columns of the jobs, joined by AND
// or OR, a start condition and a sort column, every field and operator picked from its list. OK gives mYn 1 and the
// conditions in `query` (never statement text). The range field, its value and the sort field are remembered
// (SQL_Top1, SQL_Top2, SQL_Stored) as soon as they are chosen.
class frmMRP_SQL : public QDialog {
  Q_OBJECT

 public:
  explicit frmMRP_SQL(QWidget* parent = nullptr);
  quint8 mYn = 0;
  JobQuery query;

  struct ConditionRow {
    QComboBox* column;
    QComboBox* op;
    QLineEdit* value;
    QLineEdit* value2;
  };
  std::array<ConditionRow, 4> rows;
  QRadioButton* optAnd;
  QRadioButton* optOr;
  QComboBox* cmbStart;
  QLineEdit* txtStart;
  QComboBox* cmbSort;
  QLabel* Label3;  // the count line
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  void cmdOK_Click();
  // A field picked in condition row i: its operators (text "*", "="; 列帳 "="; numbers and dates "=", ">",
  // "<", "><"), the first one shown, the row's boxes enabled.
  void fieldPicked(int i);

  // The columns by label, in the dialog's order: 製程流水號 SNum ... 出貨日期 DvrDate.
  static const std::vector<std::pair<QString, QString>>& columns();
};

}  // namespace polt::scheduling
