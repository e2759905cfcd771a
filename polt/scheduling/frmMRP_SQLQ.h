#pragma once
#include <QDialog>

#include "polt/scheduling/JobQuery.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace polt::scheduling {

// The quick product search "產品(製程)速查": product code and/or name containing the typed texts.
class frmMRP_SQLQ : public QDialog {
  Q_OBJECT

 public:
  explicit frmMRP_SQLQ(QWidget* parent = nullptr);
  quint8 YnQ = 0;
  JobQuery query;  // after OK
  QLineEdit* Text1;
  QLineEdit* Text2;
  QRadioButton* optAnd;
  QRadioButton* optOr;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  void cmdOK_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace polt::scheduling
