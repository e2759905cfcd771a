/*
 * Shows the stored asset types in a grid, lets the user change them there and writes them back as
 * one list. Row 0 is the heading and the last row is blank for a new name, so the names are rows 1
 * to Rows() - 2; the edit, delete, load and save code all count on that layout. The constructor
 * builds the controls and connects them before it calls loadList, and both OK and Apply go through
 * saveList.
 */
#include "ganu/accounting/assets/frmAccFAssSET.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include "ganu/accounting/assets/Assets.h"
#include "ganu/core/SaveRun.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/NumberedError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::assets {

frmAccFAssSET::frmAccFAssSET(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAccFAssSET"));
  setWindowTitle(QStringLiteral("固定資產管理設定"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(4200, dpi), platform::twipsToPixels(5400, dpi));
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(120, 60, 3960, 4300), QStringLiteral("資產類型設定"));
  fa = placeChild<grid::FlexGrid>(Frame1, QStringLiteral("fa"), at(120, 300, 3720, 3880));
  CmdOK = placePictureButton(this, QStringLiteral("CmdOK"), at(300, 4500, 1100, 600), QStyle::SP_DialogOkButton,
                             QStringLiteral("確定 (O)"));
  CmdCan = placePictureButton(this, QStringLiteral("CmdCan"), at(1500, 4500, 1100, 600), QStyle::SP_DialogCancelButton,
                              QStringLiteral("取消 (C)"));
  CmdKs = placePictureButton(this, QStringLiteral("CmdKs"), at(2700, 4500, 1100, 600), QStyle::SP_DialogApplyButton,
                             QStringLiteral("套用 (A)"));
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->onBeforeEdit = [](int, int col) { return col == kName; };
  // An edit in the last row turns it into a name, so a new blank row is appended below it. With
  // three names Rows() is 5; editing row 4 makes it 6, and saveList then reads rows 1 to 4.
  fa->onAfterEdit = [this](int row, int) {
    if (row == fa->Rows() - 1) fa->setRows(fa->Rows() + 1);
  };
  // Delete returns true even when nothing is removed, as on the heading or the last row; other
  // keys return false.
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() != Qt::Key_Delete) return false;
    const int row = fa->Row();
    if (row >= 1 && row < fa->Rows() - 1) fa->RemoveItem(row);
    return true;
  };
  // The dialog closes only when saveList succeeded, so after a refused name the typed list is
  // still there to correct.
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (saveList()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, [this] { saveList(); });
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  closeOnEscape(this);
  // The asset types are the window's opening read: unread, it does not open, since its save writes the list it
  // shows.
  platform::openingRead(*this, [this] { loadList(); });
}

void frmAccFAssSET::loadList() {
  fa->Clear();
  fa->setCols(kColumnCount);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  const struct {
    Column at;
    int width;
  } widths[] = {{kFixed, 285}, {kName, 3255}};
  for (const auto& [c, width] : widths) fa->setColWidth(c, width);
  fa->setTextMatrix(0, kName, QStringLiteral("資產類型名稱"));
  fa->setColAlignment(kName, grid::Align::Left);
  const QStringList names = ReadAssetTypes();
  // The two extra rows are the heading and the entry row: three names give five rows, with the
  // names in rows 1 to 3.
  fa->setRows(int(names.size()) + 2);
  for (int i = 0; i < names.size(); ++i) fa->setTextMatrix(i + 1, kName, names[i]);
}

bool frmAccFAssSET::saveList() {
  // Commits the open cell before the rows are read, so that text still being typed is saved too.
  fa->commitEditor();
  QStringList names;
  for (int r = 1; r < fa->Rows() - 1; ++r) names << fa->TextMatrix(r, kName);
  try {
    SaveAssetTypes(names);
    return true;
  } catch (const AssetTypeRefused& refused) {
    platform::inform(refused.name + QStringLiteral(" 資料重複，請重新設定！"), QStringLiteral("資料重複"));
  } catch (const platform::NumberedError& e) {
    // Only a failure that reportBusyFailure has not dealt with is shown here, as its number and
    // description.
    if (!platform::reportBusyFailure(e))
      platform::inform(QString::number(e.number()) + QLatin1Char(',') + e.description(), QString());
  }
  return false;
}

}  // namespace ganu::assets
