// The product editor's cost buttons, query buttons, picture and drawing file, and product card.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Pictures.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/frmPicVew2.h"
#include "ganu/master/product/CostRollup.h"
#include "ganu/master/product/ProductCard.h"
#include "ganu/master/product/ProductFiles.h"
#include "ganu/master/product/Text.h"
#include "ganu/master/product/frmPRT.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::product {

namespace {

// A grid's rows 0 (titles) to the last row above its entry row, as the card prints them.
std::vector<QStringList> cardRows(const grid::FlexGrid* g) {
  // The last row is the blank one for new entries and is left out: with 5 rows, rows 0 to 3 are
  // taken. A grid of one row or none gives an empty list.
  std::vector<QStringList> rows;
  for (int r = 0; r <= g->Rows() - 2; ++r) {
    QStringList cells;
    for (int c = 0; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
    rows.push_back(cells);
  }
  return rows;
}

// A modeless window of another subsystem by its name, with its inputs; nothing when none is registered.
QWidget* showNamedWindow(const QString& name, const std::vector<std::pair<const char*, QVariant>>& in) {
  // Checked first so that a name nobody has registered is passed over quietly.
  if (!isWindowRegistered(name)) return nullptr;
  // Must be asked before loadWindow, after which the window is loaded in any case and a new one
  // could not be told from an open one.
  const bool wasOpen = loadedWindow(name) != nullptr;
  QWidget* w = loadWindow(name);
  // An open window comes to the front as it is.
  if (!wasOpen)
    for (const auto& [key, value] : in) w->setProperty(key, value);
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

}  // namespace

// Resizes two boxes of Txt_PRT, so these have to exist before this is called. Box 8 holds the
// picture's stored name and box 27 the path of the drawing file.
void frmPRT::placeProductFiles(QWidget* p) {
  Txt_PRT[8]->resize(twips(0, 0, 2000, 330).size());
  Txt_PRT[27]->resize(twips(0, 0, 2000, 330).size());
  Cmd_OpenFile[0] = placeChild<QPushButton>(p, u("Cmd_OpenFile0"), twips(3280, 3240, 380, 330), u("..."));
  Cmd_OpenFile[1] = placeChild<QPushButton>(p, u("Cmd_OpenFile1"), twips(3280, 4410, 380, 330), u("..."));
  for (QPushButton* b : Cmd_OpenFile) b->setToolTip(u("選取檔案位置及名稱"));
  Cmd_OpenFile2 = placeChild<QPushButton>(p, u("Cmd_OpenFile2"), twips(3680, 4410, 600, 330), u("開啟"));
  Cmd_OpenFile2->setToolTip(u("以外掛程式開啟檔案"));
  placeChild<QLabel>(p, u("Label_Pic"), twips(4340, 4470, 640, 300), u("圖形："))
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Image1 = placeChild<QLabel>(p, u("Image1"), twips(5000, 4440, 2655, 1695));
  Image1->setToolTip(u("顯示產品圖形"));
  Image1->setFrameShape(QFrame::Box);
  Image1->setAlignment(Qt::AlignCenter);
}

// --- Costs -------------------------------------------------------------------------------------------------

void frmPRT::rollUpCosts() {
  // Brings what was typed in the grids into form_ before the sums are taken from there; without it
  // the latest edits would be missing from the cost.
  pullGrid(GridId::Routing);
  pullGrid(GridId::Bom);
  const double routingSum = form_.grids.routingCost();
  // Yn goes in as 0 and is read back after the dialog: still 0 means that nothing was chosen.
  const std::unique_ptr<QWidget> dialog = runDialogByName(u("frmPRT_CostAm"), {{"sAmWkCost", routingSum}, {"Yn", 0}});
  if (!dialog) return;
  const int mode = dialog->property("Yn").toInt();
  if (mode == 0) return;
  const bool totalRouting =
      text::readNumber(platform::GetSetting(u("Settings"), u("PRTCostAmSet2"), u("0"))) == 1;
  const CostFields fields{text::readNumber(Txt_PRT[10]->text()), text::readNumber(Txt_PRT[11]->text()),
                          text::readNumber(Txt_PRT[12]->text())};
  // The component sum is worked out for mode 5 alone; the other modes are given 0.
  const double components = mode == 5 ? form_.grids.componentCost() : 0;
  const std::optional<RolledUpCost> result = rollUpCost(mode, totalRouting, fields, routingSum, components);
  if (!result) return;
  if (result->processing) Txt_PRT[11]->setText(text::numberText(*result->processing));
  Txt_PRT[13]->setText(text::numberText(result->total));
  if (mode == 5) refreshTotals();
}

// The target picks both the button whose caption appears in the question and the cost box that is
// filled: target 1 writes to Txt_PRT[11]. The price is copied only after the user confirms.
void frmPRT::exportSupplierPrice(int target) {
  pullGrid(GridId::Suppliers);
  const int row = fa3->Row();
  // Row 0 is the title row, so a valid choice starts at 1. The same row number is then used in
  // form_, which must therefore count its rows as the grid does.
  if (row < 1 || row >= fa3->Rows()) {
    platform::inform(u("請先選擇要匯出的項目！"), u("匯出"));
    return;
  }
  const EntryGrid& m = form_.grids.suppliers;
  const double price = m.value(row, suppliercol::kPrice);
  const QString caption = Command8[size_t(target)]->text();
  if (platform::prompter().message(u("確定將 ") + m.text(row, suppliercol::kName) + u(" 的價格 ") + text::numberText(price) + u(" ") +
                                       caption + u("？"),
                                   caption, platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  Txt_PRT[size_t(10 + target)]->setText(text::numberText(price));
}

// --- Routing steps -------------------------------------------------------------------------------------------

void frmPRT::openProcessStepPicker() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Lets pending events run so that the wait cursor can appear before the window is loaded.
  QApplication::processEvents();
  showNamedWindow(u("frmProList"), {{"MaRow", fa5->Row()}, {"SelProNa", QString()}});
  QApplication::restoreOverrideCursor();
  fa5->setCol(2);
}

// Does nothing outside editing or for an empty choice. The typed cells are pulled into form_
// first, because the repaint at the end draws the grid from form_ and would otherwise lose them.
// The steps are placed from the current row of the routing grid.
void frmPRT::takeProcessSteps(const QStringList& names) {
  if (!editing() || names.isEmpty()) return;
  pullGrid(GridId::Routing);
  form_.grids.placeProcessSteps(fa5->Row(), names);
  paintGrid(GridId::Routing);
}

// --- Queries -------------------------------------------------------------------------------------------------

void frmPRT::openTradeHistory() {
  // The code and name are handed over when the window is newly loaded. If it is already open it
  // comes to the front with its present contents.
  showNamedWindow(u("frmTradHs"), {{"InPrtNu", Txt_PRT[0]->text()}, {"InPrtNa", Txt_PRT[1]->text()}});
}

void frmPRT::openStockStatistics() { showNamedWindow(u("frmPRT_Us"), {}); }

void frmPRT::analyseComposition() { ExplodeBom(Txt_PRT[0]->text(), Txt_PRT[1]->text(), 1); }

// --- Picture and drawing file ----------------------------------------------------------------------------------

void frmPRT::showProductPicture(const QString& stored) {
  const QString code = Txt_PRT[0]->text();
  const QString file = stored.isEmpty() && code.isEmpty()
                           ? QString()
                           : productPictureFile(stored, code, settings_.pictureVariant);
  if (file.isEmpty()) {
    Image1->clear();
    picture_ = QImage();
    pictureFile_.clear();
    return;
  }
  QImageReader reader(file);
  const QImage image = reader.read();
  // A file that cannot be read is reported before anything is replaced, so the label and both
  // fields still belong together.
  if (image.isNull()) {
    platform::showError(platform::ErrorText{481, reader.errorString()});
    return;
  }
  picture_ = image;
  pictureFile_ = file;
  // The label gets a copy scaled to fit, while picture_ keeps the full size for showPictureLarge.
  Image1->setPixmap(QPixmap::fromImage(image).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Index 0 stands for the picture and any other value for the drawing file. Cancelling the file
// dialog leaves both as they were.
void frmPRT::chooseFile(int which) {
  const QString chosen = QFileDialog::getOpenFileName(this, u("開啟圖檔"), QString(), pictureFileFilter());
  if (chosen.isEmpty()) {
    platform::inform(u("未選擇圖檔"), u("取消"));
    return;
  }
  if (which == 0)
    takePictureFile(chosen);
  else
    takeDrawingFile(chosen);
}

void frmPRT::takeDrawingFile(const QString& chosen) {
  // The drawing program opens the file where it lies: its full path is kept.
  Txt_PRT[27]->setText(QFileInfo(chosen).isFile() ? chosen : QString());
}

void frmPRT::takePictureFile(const QString& chosen) {
  // A path that is no existing file removes the picture, including the stored name in box 8.
  if (!QFileInfo(chosen).isFile()) {
    Image1->clear();
    picture_ = QImage();
    pictureFile_.clear();
    Txt_PRT[8]->clear();
    return;
  }
  // Every workstation reads the picture from the shared picture folder: the file is copied there and kept by name.
  const std::optional<QString> stored = keepPictureFile(chosen);
  // Without a name from keepPictureFile the former picture and its stored name stay in place.
  if (!stored) return;
  // The folder and the name are joined as they are, with no separator added, and the image is
  // loaded from the kept file rather than from the place the user chose.
  pictureFile_ = session().gPicDir + *stored;
  picture_ = QImage(pictureFile_);
  Image1->setPixmap(QPixmap::fromImage(picture_).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  Txt_PRT[8]->setText(*stored);
}

void frmPRT::showPictureLarge() {
  // The viewer shows the image already in memory, so an empty picture_ ends here with a message
  // and the file is not read again.
  if (picture_.isNull()) {
    platform::inform(u("未設定本產品的圖形！"), u("圖形"));
    return;
  }
  dialogs::frmPicVew2 viewer(Txt_PRT[8]->text(), picture_, this);
  viewer.exec();
}

// --- Product card ----------------------------------------------------------------------------------------------

void frmPRT::printRecord() {
  // The rows come from the grids on screen, not from form_, so the card shows the cells as they
  // are displayed, titles included. pictureFile_ is empty when the product has no picture.
  CardGrids grids;
  grids.variants = cardRows(fa9);
  grids.components = cardRows(fa2);
  grids.routing = cardRows(fa5);
  grids.suppliers = cardRows(fa3);
  printProductCard(Txt_PRT[0]->text(), grids, pictureFile_, MBox_Imp0->text(), this);
}

}  // namespace ganu::product
