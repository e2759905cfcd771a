#pragma once
#include <QDialog>

#include "ganu/master/partners/PartnerSide.h"

class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::partners {

// The name pickers frmCuCusSel "客戶名稱選取表單" and frmCuFacSel "廠商名稱選取表單": one customer or supplier chosen
// by code or name. Every change of either search box lists the rows whose code holds the code text and whose
// name holds the name text (letter case ignored, the texts matched literally); OK, Enter or a double-click in
// the list take the current row. After the dialog closes FacNum holds the chosen code ("" when nothing was
// chosen) and FacNa its name.
class frmPartnerSel : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString FacNum MEMBER FacNum)
  Q_PROPERTY(QString FacNa MEMBER FacNa)

 public:
  explicit frmPartnerSel(const PartnerSide& side, QWidget* parent = nullptr);

  // The list's columns: the row header, the code and the name.
  enum Col { ColNo, ColCode, ColName, ColCount };

  QString FacNum;
  QString FacNa;

  QLineEdit* Text1;  // code quick search
  QLineEdit* Text2;  // name quick search
  grid::FlexGrid* fa;
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;

  // Lists the rows of the current search texts.
  void refresh();
  // OK: takes the current row; nothing while the list is empty.
  void choose();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void list(bool filtered);
  void cancel();
  const PartnerSide& side_;
};

// The two pickers under their window names.
class frmCuCusSel : public frmPartnerSel {
  Q_OBJECT
 public:
  explicit frmCuCusSel(QWidget* parent = nullptr) : frmPartnerSel(customerSide(), parent) {}
};

class frmCuFacSel : public frmPartnerSel {
  Q_OBJECT
 public:
  explicit frmCuFacSel(QWidget* parent = nullptr) : frmPartnerSel(supplierSide(), parent) {}
};

}  // namespace ganu::partners
