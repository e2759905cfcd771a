/*
 * Builds the settings page for the return kind passed in. The common frames come first, then the
 * option boxes with their section, key and default, then the buttons; load() runs last, once the
 * boxes exist.
 */
#include "ganu/sales/returns/ReturnSettingsDialog.h"

#include <QComboBox>
#include <QGroupBox>

#include "ganu/sales/returns/ReturnKind.h"

namespace ganu::sales::returns {

ReturnSettingsDialog::ReturnSettingsDialog(const ReturnKind& kind, QWidget* parent)
    : DocumentSettingsDialog(kind.settingsPrefix, QString(), parent) {
  setObjectName(kind.windowName + QStringLiteral("_SET"));
  setWindowTitle(kind.settingsTitle);
  placeCommonFrames();
  Frame5 = frame("Frame5", "其他", QRect(120, 2040, 4300, 1400));
  Check1 = addFlag(Frame5, QStringLiteral("Check1"), 300, "Trade", key("ShowPic"), "0", QStringLiteral("顯示簡圖"));
  // Check2, Check11 and Check9 are created only in this branch. For a kind without ownLineOptions
  // they stay null, so code that uses them must test the pointer or the kind first.
  if (kind.ownLineOptions) {
    Combo1->setEditable(true);
    Check2 = addFlag(Frame5, QStringLiteral("Check2"), 640, "Trade", key("AUnit"), "0",
                     QStringLiteral("單位由使用者輸入 (需重開表單)"));
    Check11 = addFlag(Frame5, QStringLiteral("Check11"), 980, "Trade", key("HsPr"), "0",
                      QStringLiteral("品項輸入自動取得[退貨單]歷史交易單價"));
    QGroupBox* stock = frame("Frame3", "交易單據增減庫存", QRect(4540, 2040, 4300, 700));
    Check9 = addFlag(stock, QStringLiteral("Check9"), 300, "Sys", QStringLiteral("ADStkDRn"), "1",
                     QStringLiteral("銷退單與庫存關連預設值"));
  } else {
    Frame5->setVisible(false);  // the picture option is kept as it is stored
  }
  placeButtons(3700, 9000, 4400);
  load();
}

}  // namespace ganu::sales::returns
