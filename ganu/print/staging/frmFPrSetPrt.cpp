/*
 * Edits which columns the statement details print and how wide they are. A ColumnLayoutPanel does
 * the editing, and this window gives it the columns, the setting keys and the limit on the total
 * width. ChkData decides whether the widths may be saved, and SaveSet then stores them under the
 * keys they were loaded from.
 */
#include "ganu/print/staging/frmFPrSetPrt.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace ganu::print::staging {

// The list is built at the first call and shared by later ones, so the returned reference stays
// valid.
const std::vector<LayoutColumn>& frmFPrSetPrt::statementColumns() {
  static const std::vector<LayoutColumn> columns = [] {
    // These widths add up to exactly 10800, the value of kMaxTotal, so widening one means
    // narrowing another. The flag set below is false for 結帳 alone.
    const std::vector<std::pair<const char*, double>> fields = {
        {"日期", 1000}, {"單據號碼", 1425}, {"發票號碼", 1260}, {"產品名稱", 2270}, {"數量", 890}, {"單位", 555},
        {"單價", 855},  {"小計", 975},      {"稅額", 740},      {"結帳", 330},      {"備註", 500}};
    std::vector<LayoutColumn> c;
    for (const auto& [name, width] : fields)
      c.push_back({QString::fromUtf8(name), QString::fromUtf8(name), width, QString::fromUtf8(name) != QStringLiteral("結帳")});
    return c;
  }();
  return columns;
}

// Loading and saving both take their keys from here, which keeps the two in step.
LayoutKeys frmFPrSetPrt::keys() {
  return {QStringLiteral("Settings"), QStringLiteral("PrSetPrt1"), QStringLiteral("PrSetPrt2"),
          QStringLiteral("PrSetPrt3"), QStringLiteral("PrSetPrt4")};
}

frmFPrSetPrt::frmFPrSetPrt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFPrSetPrt"));
  setWindowTitle(QStringLiteral("對帳單明細位置設定"));
  auto* column = new QVBoxLayout(this);
  Frame1 = new QGroupBox(QStringLiteral("對帳明細列印顯示欄位設定"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  column->addWidget(Frame1);
  auto* inner = new QVBoxLayout(Frame1);
  layout = new ColumnLayoutPanel(Frame1, statementColumns(), QStringLiteral("fa"), QStringLiteral("Combo1"),
                                 QStringLiteral("LabAm"), QStringLiteral("Command5"), {600, 1400, 1700, 900},
                                 QStringLiteral("最大範圍：10800"));
  inner->addWidget(layout);
  buttons = makeSettingsButtons(this, column, [this] { return ChkData(); }, [this](const platform::SettingsSave& held) { SaveSet(held); });
  // Comes last, since the panel has to exist before stored values can be put into it.
  layout->load(keys());
}

bool frmFPrSetPrt::ChkData() {
  const int total = layout->total();
  if (total == 0) return refuse(QStringLiteral("未選擇要列印了欄位！"), QStringLiteral("欄位錯誤"));
  // The limit itself is allowed: 10800 passes and 10801 is refused.
  if (total > kMaxTotal)
    return refuse(QStringLiteral("欄位寬度太大，無法超過10800，請修正！"), QStringLiteral("欄位錯誤"));
  return true;
}

void frmFPrSetPrt::SaveSet(const platform::SettingsSave&) { layout->store(keys()); }

}  // namespace ganu::print::staging
