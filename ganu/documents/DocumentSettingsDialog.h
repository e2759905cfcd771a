#pragma once
#include <QDialog>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

#include "platform/text/Numbers.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ganu::documents {

// The settings dialog of a trade-document window: the options every document has, under keys of section Trade
// named by the window's prefix ("Dvr", "Ord"): automatic numbering (<prefix>ANum), the line grid's row height of
// 200 twips at least (<prefix>LHW) with its up-down, font size 8 to 20 (<prefix>LFontSize) and column-width mode
// (<prefix>LW); the default stock mode in section Sys when the window has one; OK saves and closes, 套用 (CmdKs) saves and stays open,
// Cancel closes without saving what was not saved yet. A window's dialog adds its own options with loadOwn and
// saveOwn.
class DocumentSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  std::array<QRadioButton*, 2> Option1{};  // 0 使用者自行輸入, 1 系統自動產生
  QLineEdit* Text1 = nullptr;              // row height
  QToolButton* UpDown1Up = nullptr;        // the row height's up-down pair: never below 200
  QToolButton* UpDown1Down = nullptr;
  QComboBox* Combo1 = nullptr;             // font size
  std::array<QRadioButton*, 2> Opt{};      // column widths
  std::array<QRadioButton*, 3> Op4{};      // default stock mode
  QGroupBox* Frame3 = nullptr;             // "其他", with the picture option
  QCheckBox* Check1 = nullptr;             // 顯示簡圖 (<prefix>ShowPic)
  QRadioButton* Op1 = nullptr;             // 製程加工 (<prefix>Type "0"), with placeProcessKindFrame
  QRadioButton* Op2 = nullptr;             // 規格加工 (<prefix>Type "1")
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdKs = nullptr;
  QPushButton* CmdCan = nullptr;

  void load();
  // False when the settings file could not be written (told to the user).
  bool save();

 protected:
  // `stockKey`: the Sys key of the default stock mode; empty for a document that moves no stock (no stock frame,
  // nothing read or written for it).
  DocumentSettingsDialog(const QString& prefix, const QString& stockKey, QWidget* parent);
  bool hasStockMode() const { return !stockKey_.isEmpty() && Op4[0]; }

  // Lays out the numbering frame (Frame1) and the lines frame (Frame2) at the top; the stock-mode frame and the
  // buttons are placed by placeStockFrame and placeButtons.
  void placeCommonFrames();
  QGroupBox* placeStockFrame(const char* name, QRect twipGeometry);
  // The frame "其他" (Frame3) with the picture option "顯示簡圖" at its top; hidden, the option keeps what is stored.
  void placePictureFrame(QRect twipGeometry, bool visible);
  void placeButtons(int top, int width, int height);
  // The frame "託工類別" of the outsourcing documents: 製程加工 or 規格加工, a stored choice (<prefix>Type) that
  // load and save keep.
  void placeProcessKindFrame(QRect twipGeometry);
  QGroupBox* frame(const char* name, const char* title, QRect twipGeometry);
  QRect inTwips(QWidget* parent, int left, int top, int width, int height) const;
  // A box's up-down pair, named `name` + Up / Down, stacked at (left, top); never below `low`, no upper limit. The
  // box is a number box: save stores the number it holds, read as every number box reads it, and a text that is no
  // number as `nonNumber` gives.
  std::array<QToolButton*, 2> upDown(QWidget* f, QLineEdit* box, double low, text::NonNumberRule nonNumber,
                                     const QString& name, int left, int top);

  // A check box of the window's own options at `top` twips in `frame`, stored as "0" or "1" under `section` / `key`
  // (`fallback` when nothing is stored); shown by load and stored by save after the window's own options.
  QCheckBox* addFlag(QWidget* frame, const QString& name, int top, const char* section, const QString& key,
                     const char* fallback, const QString& caption);

  virtual void loadOwn() {}
  virtual void saveOwn() {}
  virtual void stockModeChosen() {}

  static QString get(const char* section, const QString& key, const char* fallback);
  static void put(const char* section, const QString& key, const QString& value);
  static QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
  QString key(const char* suffix) const { return prefix_ + QString::fromUtf8(suffix); }

 private:
  struct Flag {
    QCheckBox* box;
    const char* section;
    QString key;
    const char* fallback;
  };
  QString prefix_;
  QString stockKey_;  // empty: the window has no default stock mode (no Op4 frame)
  std::vector<Flag> flags_;
  struct NumberBox {
    QLineEdit* box;
    text::NonNumberRule nonNumber;
  };
  std::vector<NumberBox> numberBoxes_;  // the boxes with an up-down pair: read before anything is saved
};

}  // namespace ganu::documents
