/*
 * Lets the user mark the categories for the stock count list. The stored choice is a list of flags
 * matched to CategoryList() by position, both when the constructor marks the rows and when
 * saveCategoryChoice() gathers them again.
 */
#include "ganu/stock/frmStkvSET.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/stock/CountNotes.h"
#include "platform/settings/Settings.h"

namespace ganu::stock {

frmStkvSET::frmStkvSET(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmStkvSET"));
  setWindowTitle(QStringLiteral("盤點單設定"));
  setModal(true);
  resize(platform::twipsToPx(this, 4200), platform::twipsToPx(this, 4000));
  auto* frame = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), platform::twipsRect(this, 120, 60, 3960, 3240), QStringLiteral("產品種類"));
  List1 = placeChild<QListWidget>(frame, QStringLiteral("List1"), platform::twipsRect(this, 120, 300, 3720, 2820));
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  const auto button = [&](const char* name, int left, const char* caption) {
    auto* b = placeChild<QPushButton>(this, QString::fromUtf8(name), platform::twipsRect(this, left, 3420, 1250, 450), QString::fromUtf8(caption));
    // Push buttons in a QDialog are auto-default otherwise, and Enter would press one of them.
    b->setAutoDefault(false);
    return b;
  };
  CmdKs = button("CmdKs", 120, "套用");
  CmdOK = button("CmdOK", 1475, "確定");
  CmdCan = button("CmdCan", 2830, "取消");
  connect(CmdKs, &QPushButton::clicked, this, [this] { saveCategoryChoice(); });
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    // A save that fails keeps the dialog open with the marks intact; CmdKs runs the same save and
    // never closes it.
    if (saveCategoryChoice()) accept();
  });
  connect(CmdCan, &QPushButton::clicked, this, [this] { reject(); });
  List1->addItems(CategoryList());
  const std::vector<bool> chosen = CategoryChoice();
  // Needs a flag for every row, since the index is not checked.
  for (int i = 0; i < List1->count(); ++i) List1->item(i)->setSelected(chosen[size_t(i)]);
}

// Collects one flag per row in list order, marked or not, and returns whether the settings file
// was written.
bool frmStkvSET::saveCategoryChoice() const {
  platform::SettingsSave held;
  std::vector<bool> chosen;
  for (int i = 0; i < List1->count(); ++i) chosen.push_back(List1->item(i)->isSelected());
  SaveCategoryChoice(held, chosen);
  return held.writeFile();
}

}  // namespace ganu::stock
