#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "ganu/export/common/ExportSettings.h"
#include "platform/text/Numbers.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The settings dialog every export document window has: the numbering of new documents (typed, the system's, or a
// defined prefix with its digits), the phrase source, and the grid's row height, font size and column-width mode.
// 確定 (CmdOK) stores and closes, 存檔 (CmdKs) stores and stays open, 取消 (CmdCan) stores nothing. A kind with
// more to set (the quotation's units and indents) adds its frames beside these.

namespace ganu::exporting::common {

class ExportSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // A dialog of the shared frames alone, named `name` and titled `title`, `heightTwips` high.
  ExportSettingsDialog(const ExportSettingKeys& keys, const QString& name, const QString& title, int heightTwips,
                       QWidget* parent = nullptr);
  ~ExportSettingsDialog() override;

  std::array<QRadioButton*, 3> Option1{};
  QLineEdit* Txt = nullptr;    // the defined prefix
  QLineEdit* Text7 = nullptr;  // its digits
  std::array<QToolButton*, 2> UpDown7{};  // up, down
  std::array<QRadioButton*, 2> Opt2{};
  QLineEdit* Text1 = nullptr;  // row height
  std::array<QToolButton*, 2> UpDown1{};
  QComboBox* Combo1 = nullptr;  // font size
  std::array<QRadioButton*, 2> Opt{};
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdKs = nullptr;
  QPushButton* CmdCan = nullptr;

  ExportWindowSettings shownSettings() const;
  void showSettings(const ExportWindowSettings& v);
  // CmdOK and CmdKs.
  void ok();
  virtual bool store();
  // The spinners: the row height never below 200, the digits between 3 and 9. Each steps from the number its box
  // holds, read as the save reads it: a text that is no number counts as 0.
  void stepRowHeight(int step);
  void stepDigits(int step);

 protected:
  ExportSettingsDialog(const ExportSettingKeys& keys, QWidget* parent);
  // The frames at their places (twips, inside the dialog).
  void placeNumberingFrame(int left, int top);
  void placePhraseFrame(int left, int top);
  void placeLinesFrame(int left, int top);
  void placeButtons(int left, int top);
  // A spinner's two arrow buttons over `r` (pixels).
  static std::array<QToolButton*, 2> spinner(QWidget* parent, const QString& name, QRect r);
  // A rectangle in twips as pixels of `w`.
  static QRect box(QWidget* w, int left, int top, int width, int height);
  // `box` takes figures only: the save stores the number it holds, a text that is no number as `nonNumber` gives.
  void addNumberBox(QLineEdit* box, text::NonNumberRule nonNumber);
  // The figure a number box stands for under its rule; none when its rule refuses its text (answered).
  std::optional<double> numberIn(QLineEdit* box) const;
  // Each number box read as every number box reads it and written as its figure ("1,200" is 1200); the first one
  // whose rule refuses its text is answered and given the focus: false, and nothing may be saved.
  bool acceptNumberBoxes();

  ExportSettingKeys keys_;

 private:
  struct NumberBox {
    QLineEdit* box;
    text::NonNumberRule nonNumber;
  };
  std::vector<NumberBox> numberBoxes_;
};

}  // namespace ganu::exporting::common
