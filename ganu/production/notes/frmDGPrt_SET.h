#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ganu::production::notes {

// What one note's settings dialog edits: its caption and the stem of its Trade keys (<prefix>LW width mode,
// <prefix>LHW row height, <prefix>LFontSize font size), the Sys key of the stock box's default and the captions of
// its frame; a note whose grid has a fixed font (fontSize false) or that moves no stock (stockKey empty) shows,
// reads and writes nothing for it.
struct NoteSettings {
  QString name;
  QString caption;
  QString prefix;
  bool fontSize = true;
  QString stockKey;
  QString stockFrameCaption;
  QString stockCheckCaption;
};

// The settings dialog of the production notes, one design for each of them ("領料單設定" by default): how the line
// widths are remembered (Opt(0) "自訂行寬，以目前設定為基準" = "0", Opt(1) "自訂行寬，記憶每次調整值" = "1"), the line
// row height of at least 200 twips (Text1 with its up-down, which never goes below 200), the grid's font size 8 to
// 20 (Combo1) and whether a new note starts with its stock box ticked (Check9). 確定 stores and closes, 套用 stores
// and stays open, 取消 closes without storing what was not stored yet.
class frmDGPrt_SET : public QDialog {
  Q_OBJECT

 public:
  explicit frmDGPrt_SET(QWidget* parent = nullptr);
  frmDGPrt_SET(NoteSettings settings, QWidget* parent);

  std::array<QRadioButton*, 2> Opt{};
  QLineEdit* Text1 = nullptr;
  QToolButton* UpDown1Up = nullptr;
  QToolButton* UpDown1Down = nullptr;
  QComboBox* Combo1 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QCheckBox* Check9 = nullptr;
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCan = nullptr;
  QPushButton* CmdKs = nullptr;

  void load();
  bool save();

 private:
  NoteSettings settings_;
};

// The requisition note's settings and the others': their keys.
NoteSettings requisitionSettings();
NoteSettings stockInSettings();
NoteSettings inspectionSettings();

}  // namespace ganu::production::notes
