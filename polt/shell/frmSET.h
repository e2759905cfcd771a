#pragma once
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace polt::shell {

// The settings window "參數設定": the production program's keys of the section "Settings", the multi-pause
// option kept in the database, and the maintenance commands (compaction, schema upgrade). The commands that change
// the database are offered only while the program's database is ready (found and its password verified).
class frmSET : public QWidget {
  Q_OBJECT

 public:
  explicit frmSET(QWidget* parent = nullptr);

  QGroupBox* FrameCsv;
  QLineEdit* Text1;  // work-order CSV
  QLineEdit* Text8;  // amount CSV
  QLineEdit* Text9;  // customer short-name CSV
  QPushButton* cmdChoose;
  QPushButton* Command6;
  QPushButton* Command7;
  QLineEdit* Text3;  // lines skipped
  QToolButton* UpDown1Up;
  QToolButton* UpDown1Down;
  QLineEdit* Text4;  // marker characters
  QPushButton* Command8;
  QGroupBox* FrameDb;
  QLineEdit* Text2;  // database path
  QPushButton* Command4;
  QGroupBox* FrameMaint;
  QLineEdit* Text5;  // starts since the last compaction
  QLineEdit* Text6;  // last compaction
  QCheckBox* Check1;  // last compaction ended normally
  QCheckBox* Check3;  // automatic compaction
  QLineEdit* Text7;  // starts between automatic compactions
  QToolButton* UpDown2Up;
  QToolButton* UpDown2Down;
  QPushButton* Command5;
  QGroupBox* FrameOther;
  QCheckBox* Check4;
  QRadioButton* Option1_0;  // message bar above
  QRadioButton* Option1_1;  // message bar below
  QCheckBox* Check5;
  QPushButton* Command9;
  QPushButton* Command10;
  QPushButton* cmdClosingCode;  // the supervisors' closing code of the abnormality reports
  QPushButton* Command1;  // OK
  QPushButton* Command2;  // Cancel
  QPushButton* Command3;  // Apply

  // Checks the boxes and saves; false (a message shown) when a check refused.
  bool checkAndSave();
  // False when the settings file could not be written (told to the user).
  bool SaveSettings();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void pick(QLineEdit* box, const QString& title, const QString& filter, const QString& startKey);
  void step(QLineEdit* box, int by);
  void autoCompactionChosen();
};

}  // namespace polt::shell
