#pragma once
#include <QDialog>
#include <array>

#include "polt/scheduling/JobQuery.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace polt::scheduling {

// The scheduling query "生管作業排序方式及設定": up to four conditions on labelled columns of the jobs, joined by AND
// or OR, a start condition and a sort column. OK gives mYn 1 and the conditions in `query` (never statement text).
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
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  void cmdOK_Click();

  // The columns by label, in the dialog's order: 製程流水號 SNum ... 出貨日期 DvrDate.
  static const std::vector<std::pair<QString, QString>>& columns();
};

}  // namespace polt::scheduling
