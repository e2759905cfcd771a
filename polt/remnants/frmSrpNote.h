#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace polt::remnants {

// The note dialog "餘料備註輸入". The caller sets SrpNote (the current note) and CaSrpNote (the prompt), shows it
// modally and reads the result back: Confirmed is true after "確   定", and SrpNote then holds the typed text, the
// empty text included, so that a note can be cleared; after "取   消" SrpNote is "" and Confirmed false, and
// closing by the close box leaves both as the caller set them.
class frmSrpNote : public QDialog {
  Q_OBJECT

 public:
  explicit frmSrpNote(QWidget* parent = nullptr);

  QString SrpNote;
  QString CaSrpNote;
  bool Confirmed = false;

  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* Command1;
  QPushButton* Command2;

  void Command1_Click();
  void Command2_Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace polt::remnants
