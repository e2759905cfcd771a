/*
 * Builds a list of phrases from a comma-separated setting and hands the selected ones back through
 * Chosen. The list is read once, at construction, so a changed setting shows only in a newly made
 * dialog. Only confirm fills Chosen; the cancel button goes straight to reject.
 */
#include "ganu/master/product/frmPRTInSize.h"

#include <QListWidget>
#include <QPushButton>

#include "ganu/core/CaptionFit.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/settings/Settings.h"

namespace ganu::product {

frmPRTInSize::frmPRTInSize(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPRTInSize"));
  setWindowTitle(QStringLiteral("產品規格輸入"));
  const auto px = [this](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), logicalDpiX()); };
  resize(px(0, 0, 3600, 4200).size());
  List1 = placeChild<QListWidget>(this, QStringLiteral("List1"), px(120, 120, 3360, 3360));
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), px(120, 3600, 1000, 400), QStringLiteral("全 選"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), px(1300, 3600, 1000, 400),
                                     QStringLiteral("確  定 (&Y)"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), px(2480, 3600, 1000, 400),
                                     QStringLiteral("取 消 (&C)"));
  // Empty parts are kept by split, so "白色,,紅色" gives three entries with a blank one in the middle.
  const QStringList phrases = platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet8"),
                                                   QStringLiteral("白色,藍色,紅色,綠色"))
                                  .split(QLatin1Char(','));
  List1->addItems(phrases);
  // NoUpdate gives the keyboard a starting row without selecting it; otherwise the first phrase
  // could be returned unchosen.
  if (List1->count() > 0) List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  connect(Command1, &QPushButton::clicked, List1, &QListWidget::selectAll);
  connect(Command2, &QPushButton::clicked, this, &frmPRTInSize::confirm);
  connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
  fitCaptions(this);
}

void frmPRTInSize::confirm() {
  // Cleared first so that a second confirmation of the same dialog does not append to the earlier
  // choice.
  Chosen.clear();
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->isSelected()) Chosen << List1->item(i)->text();
  accept();
}

}  // namespace ganu::product
