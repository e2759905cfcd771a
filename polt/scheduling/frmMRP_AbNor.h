#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace polt::scheduling {

// The abnormality setting "異常設定" of one job: eight process flags and a note, stored with the job (AbNormal),
// where the next fill of the scheduling grid reads them. The stored note is shown whenever the job has a row, so
// that what is saved always starts from what is stored.
class frmMRP_AbNor : public QDialog {
  Q_OBJECT

 public:
  frmMRP_AbNor(qint32 AbNum, const QString& Abnors, QWidget* parent = nullptr);
  qint32 AbNum;
  QString Abnors;
  std::array<QCheckBox*, 8> Check1;
  QPlainTextEdit* Text1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  void cmdOK_Click();

 private:
  QString note_;
};

}  // namespace polt::scheduling
