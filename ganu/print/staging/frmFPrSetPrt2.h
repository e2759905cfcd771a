#pragma once
#include <QDialog>
#include <array>

#include "ganu/print/staging/ColumnLayout.h"

class QCheckBox;
class QTabWidget;

namespace ganu::print::staging {

// "交易單明細位置設定(中一刀)": the five column styles of the half-page trade documents (PrDvrSmSet<style><kind>)
// and the page geometry, header and line settings they share (PrSing, PrRightLine, PrSmHeight, PrSmTxTop,
// Sys/P2mSCnt, PrSHeight, PrCFHd1..3, PrSmCol, PrSmRow, PrAmQu). Storing also sets gP2mSCnt at once.
class frmFPrSetPrt2 : public QDialog {
  Q_OBJECT

 public:
  explicit frmFPrSetPrt2(QWidget* parent = nullptr);

  static constexpr int kStyles = 5;
  // The columns of a style (1 to 5) with the product terms in force, and its total width limit.
  static std::vector<LayoutColumn> styleColumns(int style);
  static int styleLimit(int style);
  static LayoutKeys styleKeys(int style);

  // The six boxes of "列印位置": lower and upper limit, key, default. The right border and the text offset take
  // the limits their messages name (10600~11000, 10~80).
  struct Position {
    const char* box;
    const char* label;
    const char* key;
    const char* section;
    double low, high;
    const char* defaultValue;
  };
  static const std::array<Position, 6>& positions();

  bool ChkData();
  // Writes the window's settings inside the save its 確定 or 套用 holds.
  void SaveSet(const platform::SettingsSave& held);
  // A spinner's click, "UpDown1" to "UpDown6": one step when the result stays inside the box's limits.
  void spin(int box, bool up);
  void pageDefaults();

  QTabWidget* SSTab1;
  std::array<ColumnLayoutPanel*, kStyles> styles{};
  QCheckBox* Chk3;
  QCheckBox* Chk4;
  QCheckBox* Chk5;
  std::array<QCheckBox*, 6> Check{};  // Check1 .. Check6 (index 0 is Check1)
  std::array<QLineEdit*, 6> Txt{};    // Txt, Txt2 .. Txt6 (index 0 is Txt), by Position
  // The position boxes by what they hold, in the order of positions().
  enum Box { kSignatureRow, kRightLine, kLineHeight, kLineTextTop, kLineCount, kFooterHeight };
  QPushButton* Cmd12;
  SettingsButtons buttons;

 private:
  void load();
};

}  // namespace ganu::print::staging
