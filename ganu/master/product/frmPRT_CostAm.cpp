/*
 * Asks which of five cost combinations to total and hands the answer back through Yn, with 0 for
 * no choice. The constructor builds the controls and restores the last option and box state from
 * the settings. Each option change runs optionChosen, which adapts the box and the sum label,
 * while OK stores both settings before it sets Yn and accepts.
 */
#include "ganu/master/product/frmPRT_CostAm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/master/product/Text.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::product {

frmPRT_CostAm::frmPRT_CostAm(QWidget* parent) : QDialog(parent) {
  setObjectName(u("frmPRT_CostAm"));
  setWindowTitle(u("成本加總計算"));
  const int dpi = logicalDpiX();
  resize(platform::twipsToPixels(5400, dpi), platform::twipsToPixels(3600, dpi));
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  const char* const captions[] = {"單一成本", "成本 + 加工成本", "成本 + 委外成本", "成本 + 委外成本 + 加工成本",
                                  "成本 + 委外成本 + 加工成本 + 組成件成本"};
  for (int i = 0; i < 5; ++i) {
    Op[size_t(i)] =
        placeChild<QRadioButton>(this, QStringLiteral("Op%1").arg(i), at(240, 120 + 400 * i, 4900, 360), u(captions[i]));
    // Switching options makes two buttons emit toggled. The one going off is ignored, so the box
    // and label are updated once, from the newly checked option.
    connect(Op[size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
      if (on) optionChosen();
    });
  }
  Check1 = placeChild<QCheckBox>(this, u("Check1"), at(240, 2160, 2600, 360), u("同時統計加工成本"));
  Label1 = placeChild<QLabel>(this, u("Label1"), at(2900, 2160, 2300, 360));
  CmdOK = placePictureButton(this, u("CmdOK"), at(1320, 2760, 1200, 480), QStyle::SP_DialogOkButton, u("確定"));
  CmdCan = placePictureButton(this, u("CmdCan"), at(2880, 2760, 1200, 480), QStyle::SP_DialogCancelButton, u("取消"));
  CmdOK->setDefault(true);

  Yn = 0;
  bool ok = false;
  const int stored = platform::GetSetting(u("Settings"), u("PRTCostAmSet1"), u("0")).toInt(&ok);
  // Text that is no number, or a number outside 0 to 4, falls back to option 0: a stored "7"
  // checks the first button. Check1 and Label1 must already exist here, because checking a button
  // runs optionChosen at once.
  Op[size_t(ok && stored >= 0 && stored <= 4 ? stored : 0)]->setChecked(true);
  optionChosen();
  Check1->setChecked(text::readNumber(platform::GetSetting(u("Settings"), u("PRTCostAmSet2"), u("0"))) != 0);

  connect(CmdOK, &QPushButton::clicked, this, [this] {
    platform::SettingsSave held;
    platform::SaveSetting(u("Settings"), u("PRTCostAmSet1"), QString::number(chosen()));
    platform::SaveSetting(u("Settings"), u("PRTCostAmSet2"), Check1->isChecked() ? u("1") : u("0"));
    // A choice whose save failed is no choice: closed afterwards by Esc or its close box, the dialog runs nothing.
    if (!held.writeFile()) return;
    // Yn is the option's index plus one, which keeps 0 free for "cancelled": the third option,
    // index 2, gives 3.
    Yn = chosen() + 1;
    accept();
  });
  connect(CmdCan, &QPushButton::clicked, this, [this] {
    Yn = 0;
    reject();
  });
}

int frmPRT_CostAm::chosen() const {
  for (int i = 0; i < 5; ++i)
    if (Op[size_t(i)]->isChecked()) return i;
  return 0;
}

// Disabling the box leaves its tick alone, so the tick is back in use when an option with
// processing cost is chosen again.
void frmPRT_CostAm::optionChosen() {
  const bool processing = includesProcessing(chosen());
  Check1->setEnabled(processing);
  Label1->setVisible(processing);
}

void frmPRT_CostAm::showEvent(QShowEvent* event) {
  // The caller sets the sum after the dialog is made, before it shows.
  Label1->setText(text::numberText(sAmWkCost));
  QDialog::showEvent(event);
}

}  // namespace ganu::product
