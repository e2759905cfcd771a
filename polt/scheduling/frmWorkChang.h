#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace polt::scheduling {

// The refusal of a pause that reports as many pieces as are open, or more.
void refusePauseNotBelowOpen();

// The shop-floor terminal's code entry "使用者及排程輸入": the worker types a work code (two-character ID,
// process digit, operator) and, to finish or pause, the quantity done. The checks run in a fixed order on OK (or
// Enter in either box); an accepted code is left in NwSQL with WCYN 1.
class frmWorkChang : public QDialog {
  Q_OBJECT

 public:
  // What the terminal knows when the dialog opens: its control holder, listed process and row state, and the IDs
  // of the users (each followed by ",").
  struct Terminal {
    QString PeID;
    int ContrlWork = 0;
    int Worki = 0;
    QString WoUser;
  };
  frmWorkChang(const Terminal& terminal, const QString& firstWord, double jobQuantity, double remaining,
               const QString& product, int position, QWidget* parent = nullptr);

  // In and out.
  double WcPRTQ = 0;
  double WcPRTQh = 0;
  // Out: 1 when a code was accepted; 1 = "開始下一排程工作" chosen for a start.
  quint8 WCYN = 0;
  quint8 Woption = 0;
  QString NwSQL;

  QLabel* lblProduct;
  QLabel* Label1;  // the instruction line, shown in the full layout only
  QLabel* Label2;  // the status line of the code being typed
  QGroupBox* Frame1;  // the start options, shown while a start is typed on a paused job
  QLineEdit* Text1;  // the code
  QLineEdit* Text2;  // the quantity
  QCheckBox* chkFixed;
  QComboBox* cmbProcess;
  QRadioButton* optThis;
  QRadioButton* optNext;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  void cmdOK_Click();
  // The status line for the code as typed; shows the options for a start on a paused job and enables the quantity
  // for a finish or a pause.
  void updateStatus();
  // F1: switches between the full and the compact layout and keeps the choice (InMoveF).
  void switchLayout();
  bool fullLayout() const { return fullLayout_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts the code box back to listing ("AB3/") after a control refusal.
  void backToListing(const QString& code);
  void arrangeLayout();
  Terminal terminal_;
  QString product_;
  int position_ = 0;
  bool fullLayout_ = true;
};

}  // namespace polt::scheduling
