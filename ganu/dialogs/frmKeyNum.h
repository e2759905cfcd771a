#pragma once
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ganu::dialogs {

// The on-screen keypad "快速輸入": a modal keyboard for filling one text field with the mouse alone. The caller
// sets KNumStr to the field's text, MaxStr to its length limit (0: none) and Keykg to 1 for digits only, shows the
// dialog modally, and writes KNumStr back into its field when KNum2 is 1.
//
// The keys edit the box directly (never through the clipboard). The limit applies to what is typed or inserted
// after opening: a longer text handed in stays whole, and no key lengthens it until it is shorter than the limit.
// In digits mode only the on-screen letter and symbol keys are disabled; the real keyboard is not filtered.
// MaxStr and Keykg keep their values between uses of one dialog object.
class frmKeyNum : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString KNumStr MEMBER KNumStr)
  Q_PROPERTY(quint8 MaxStr MEMBER MaxStr)
  Q_PROPERTY(quint8 Keykg MEMBER Keykg)
  Q_PROPERTY(quint8 KNum2 MEMBER KNum2)

 public:
  explicit frmKeyNum(QWidget* parent = nullptr);

  QString KNumStr;   // in: the field's text; out: the edited text, written only by OK
  quint8 MaxStr = 0; // the length limit in characters; 0 = none
  quint8 Keykg = 0;  // 1 = digits mode
  quint8 KNum2 = 0;  // 1 = OK, 0 = cancelled; 0 whenever the dialog opens

  QLineEdit* Text1;
  QPushButton* Command3;                 // "<--"
  std::array<QPushButton*, 18> CmdNum;   // 0-9, *, #, (, ), -, ., CL, blank
  std::array<QPushButton*, 27> KeyTxt;   // A-Z, @
  std::array<QRadioButton*, 2> Option1;  // upper case, lower case
  QPushButton* Command1;
  QPushButton* Command2;

 protected:
  void showEvent(QShowEvent* event) override;
  void setVisible(bool visible) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void insertText(const QString& text);
  void numberKey(int index);
  void letterKey(int index);
  void setLetterCase(bool lower);
  void confirm();
  void cancel();
};

}  // namespace ganu::dialogs
