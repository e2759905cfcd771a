// The product picture viewers: the file search over the picture folder, reading pictures by content, the zoom and
// placement arithmetic, and both windows under the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "ganu/dialogs/DialogSupport.h"
#include "ganu/dialogs/PicturePane.h"
#include "ganu/dialogs/PictureView.h"
#include "ganu/dialogs/frmPicVew.h"
#include "ganu/dialogs/frmPicVew2.h"
#include "platform/db/Error.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::dialogs {
namespace {

class PictureViewTest : public test::DataFolderTest {
 protected:
  PictureViewTest() {
    openDatabases();
    QDir().mkpath(tempPath(QStringLiteral("pics")));
    session.gPicDir = picDir();
    session.gPicSufA = QStringLiteral("_A");
    session.gPicSufB = QStringLiteral("_B");
    addProduct(QStringLiteral("P00012"), QVariant());
  }
  QString picDir() const { return tempPath(QStringLiteral("pics/")); }
  void addProduct(const QString& code, const QVariant& picture) {
    session.gConnMaster->execute(QStringLiteral("INSERT OR REPLACE INTO 產品 (編號, 名稱, 圖檔) VALUES (?, ?, ?)"),
                                 {code, code, picture});
  }
  // A picture file of the given size and colour, in the given format whatever the name's extension says.
  QString writePicture(const QString& name, QSize size = QSize(4, 4), Qt::GlobalColor colour = Qt::red,
                       const char* format = "BMP") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(picDir() + name, format)) << name.toStdString();
    return picDir() + name;
  }
};

TEST_F(PictureViewTest, TheSearchFindsEachVariantInTheFolderOrBesideTheStoredPicture) {
  {
    SCOPED_TRACE("only a thumbnail in the picture folder");
    const QString thumbnail = writePicture(QStringLiteral("P00012_A.jpg"));
    const ProductPictures found = findProductPictures(QStringLiteral("P00012"));
    EXPECT_EQ(found.paths, (std::array<QString, 3>{QString(), thumbnail, QString()}));
    EXPECT_EQ(found.chosen, 1);
  }
  {
    SCOPED_TRACE("GIF before JPEG; a sketch under .Gif is found without regard to case");
    const QString gif = writePicture(QStringLiteral("P00012.gif"));
    writePicture(QStringLiteral("P00012.jpg"));
    const QString sketch = writePicture(QStringLiteral("P00012_B.Gif"));
    const ProductPictures found = findProductPictures(QStringLiteral("P00012"));
    EXPECT_EQ(found.paths[0], gif);
    EXPECT_EQ(found.paths[2], sketch);
    EXPECT_EQ(found.chosen, 0);
  }
  {
    SCOPED_TRACE("a stored picture that is missing: the folder is searched as if none were stored");
    addProduct(QStringLiteral("P00012"), QStringLiteral("主圖.bmp"));
    EXPECT_EQ(findProductPictures(QStringLiteral("P00012")).paths[0], picDir() + QStringLiteral("P00012.gif"));
  }
  {
    SCOPED_TRACE("a stored picture that exists: its variants beside it come first");
    const QString main = writePicture(QStringLiteral("主圖.bmp"));
    const QString sketch = writePicture(QStringLiteral("主圖_B.jpg"));
    const ProductPictures found = findProductPictures(QStringLiteral("P00012"));
    EXPECT_EQ(found.paths, (std::array<QString, 3>{main, picDir() + QStringLiteral("P00012_A.jpg"), sketch}));
    EXPECT_EQ(found.chosen, 0);
  }
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(findProductPictures(QString()).chosen, -1);
  EXPECT_THROW(findProductPictures(QStringLiteral("../P00012")), db::Error);
}

TEST_F(PictureViewTest, PicturesAreReadByContentAndUnreadableOnesGiveTheNullImage) {
  const QImage bitmapAsGif = readPictureFile(writePicture(QStringLiteral("x.Gif"), QSize(3, 2)));
  EXPECT_EQ(bitmapAsGif.size(), QSize(3, 2));
  EXPECT_EQ(readPictureFile(writePicture(QStringLiteral("y.bmp"), QSize(5, 5), Qt::blue, "JPG")).size(), QSize(5, 5));
  QFile metafile(picDir() + QStringLiteral("z.wmf"));
  ASSERT_TRUE(metafile.open(QIODevice::WriteOnly));
  metafile.write(QByteArray("\xD7\xCD\xC6\x9A\x00\x00 not a picture Qt reads", 30));
  metafile.close();
  EXPECT_TRUE(readPictureFile(metafile.fileName()).isNull());
  EXPECT_TRUE(readPictureFile(picDir() + QStringLiteral("missing.gif")).isNull());
}

TEST(PictureViewArithmetic, CustomZoomAnswers) {
  struct Case {
    std::optional<QString> answer;
    std::optional<int> percent;
  };
  const Case cases[] = {
      {QStringLiteral("5"), std::nullopt},   {QStringLiteral("701"), std::nullopt},
      {QString(), std::nullopt},             {QStringLiteral("abc"), std::nullopt},
      {std::nullopt, std::nullopt},          {QStringLiteral("10"), 10},
      {QStringLiteral("700"), 700},          {QStringLiteral("150.6"), 151},
      {QStringLiteral("150.5"), 150},        {QStringLiteral(" 9.5"), 10},
      {QStringLiteral("1e400"), std::nullopt},  {QStringLiteral("-1e400"), std::nullopt},  // beyond any number
      {QStringLiteral("7e2"), 700},
  };
  for (const Case& c : cases) EXPECT_EQ(customZoomPercent(c.answer), c.percent) << c.answer.value_or("<cancel>").toStdString();
}

TEST(PictureViewArithmetic, ZoomSizesAndPlacement) {
  EXPECT_EQ(zoomTo(1000, 501, 50).width, 500);
  EXPECT_EQ(zoomTo(1000, 501, 50).height, 250);  // 250.5: a half goes to the even neighbour
  EXPECT_EQ(zoomTo(1000, 503, 50).height, 252);
  const ZoomSize fit = fitInto(3000, 1000, 100, 50);  // small pictures are enlarged until they touch
  EXPECT_DOUBLE_EQ(fit.width, 2000);
  EXPECT_EQ(fit.height, 1000);

  struct Case {
    int w, h;
    PicturePlacement expected;
  };
  const Case cases[] = {
      {40, 20, {30, 40, false, false, 0, 0}},     // fits: centred
      {40, 150, {30, 0, false, true, 0, 50}},     // taller only
      {150, 21, {0, 39, true, false, 50, 0}},     // wider only; (100 - 21) / 2 rounded down
      {150, 130, {0, 0, true, true, 50, 30}},     // larger both ways
  };
  for (const Case& c : cases) {
    const PicturePlacement p = placePicture(100, 100, c.w, c.h);
    EXPECT_EQ(std::tie(p.left, p.top, p.horizontalBar, p.verticalBar, p.horizontalRange, p.verticalRange),
              std::tie(c.expected.left, c.expected.top, c.expected.horizontalBar, c.expected.verticalBar,
                       c.expected.horizontalRange, c.expected.verticalRange))
        << c.w << "x" << c.h;
  }
}

class FrmPicVewTest : public PictureViewTest {
 protected:
  void open(frmPicVew& v, const QString& code) {
    v.PRTName = code;
    v.OpenView = 1;
    v.show();
    QApplication::processEvents();
  }
  QAction* zoomItem(QWidget& window, const char* name) {
    return window.findChild<QAction*>(QLatin1String(name));
  }
};

TEST_F(FrmPicVewTest, ShowsTheFirstVariantFoundAndSwitchesAmongTheAvailableOnes) {
  const QString thumbnail = writePicture(QStringLiteral("P00012_A.jpg"), QSize(30, 20), Qt::blue, "JPG");
  const QString sketch = writePicture(QStringLiteral("P00012_B.Gif"), QSize(28, 21), Qt::green);
  frmPicVew v;
  open(v, QStringLiteral("P00012"));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_FALSE(v.nPic[0]->isEnabled());
  EXPECT_TRUE(v.nPic[1]->isEnabled() && v.nPic[1]->isChecked());
  EXPECT_TRUE(v.nPic[2]->isEnabled() && !v.nPic[2]->isChecked());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("圖形檢視 - ") + thumbnail);
  EXPECT_EQ(v.pane->picture().size(), QSize(30, 20));
  EXPECT_TRUE(v.windowFlags() & Qt::WindowStaysOnTopHint);

  zoomItem(v, "mZoomOut(1)")->trigger();  // 50 %
  EXPECT_DOUBLE_EQ(v.pane->zoomedWidth(), platform::pxToTwips(&v, 30) / 2);
  v.nPic[2]->trigger();
  EXPECT_TRUE(v.nPic[2]->isChecked());
  EXPECT_FALSE(v.nPic[1]->isChecked());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("圖形檢視 - ") + sketch);
  EXPECT_EQ(v.pane->picture().pixelColor(0, 0), QColor(Qt::green));  // bitmap data under ".Gif"
  EXPECT_DOUBLE_EQ(v.pane->zoomedWidth(), platform::pxToTwips(&v, 28));  // back at 100 %
}

TEST_F(FrmPicVewTest, NoPictureAndAnUnreadablePictureBothShowTheNoPictureMessage) {
  frmPicVew v;
  open(v, QStringLiteral("P00012"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("P00012產品無圖形"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無圖形"));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("圖形檢視 - 無圖形"));
  EXPECT_TRUE(v.isVisible());
  for (QAction* item : v.nPic) EXPECT_FALSE(item->isEnabled());
  v.close();

  prompter->clear();
  QFile metafile(picDir() + QStringLiteral("P00012.gif"));
  ASSERT_TRUE(metafile.open(QIODevice::WriteOnly));
  metafile.write("\xD7\xCD\xC6\x9A metafile content");
  metafile.close();
  open(v, QStringLiteral("P00012"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("P00012產品無圖形"));
  EXPECT_TRUE(v.pane->picture().isNull());
}

TEST_F(FrmPicVewTest, ACodeThatIsNoFileNameIsReportedOnce) {
  frmPicVew v;
  open(v, QStringLiteral("A/B"));
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->shown[0].title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("52 ")));
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("A/B產品無圖形"));
}

TEST_F(FrmPicVewTest, CustomZoomTakesTenToSevenHundredPercent) {
  writePicture(QStringLiteral("P00012.bmp"), QSize(40, 30));
  frmPicVew v;
  open(v, QStringLiteral("P00012"));
  const double natural = platform::pxToTwips(&v, 40);

  prompter->queueInput(QStringLiteral("150.5"));
  zoomItem(v, "mCust")->trigger();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().isInput);
  EXPECT_EQ(prompter->last().text, QStringLiteral("輸入圖片放大或縮小的倍率: "));
  EXPECT_EQ(prompter->last().title, QStringLiteral("自訂倍率"));
  EXPECT_DOUBLE_EQ(v.pane->zoomedWidth(), natural * 1.5);

  for (const std::optional<QString>& answer : {std::optional<QString>(QStringLiteral("701")), std::optional<QString>()}) {
    prompter->clear();
    prompter->queueInput(answer);
    zoomItem(v, "mCust")->trigger();
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("倍率必須介於 10 與 700 之間！"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("顯示倍率"));
    EXPECT_DOUBLE_EQ(v.pane->zoomedWidth(), natural * 1.5);
  }
}

TEST_F(FrmPicVewTest, PlacementFollowsTheZoomAndTheScrollBarsMoveALargePicture) {
  writePicture(QStringLiteral("P00012.bmp"), QSize(100, 80));
  frmPicVew v;
  open(v, QStringLiteral("P00012"));
  PicturePane& pane = *v.pane;
  const QSize area = pane.PicBack->size();
  ASSERT_GT(area.width(), 100);
  ASSERT_GT(area.height(), 80);
  EXPECT_FALSE(pane.HScroll1->isEnabled());
  EXPECT_FALSE(pane.VScroll1->isEnabled());
  EXPECT_EQ(pane.imgShow->geometry(), QRect((area.width() - 100) / 2, (area.height() - 80) / 2, 100, 80));

  zoomItem(v, "good")->trigger();  // fit: enlarged until it touches the nearer edges
  const QRect fitted = pane.imgShow->geometry();
  EXPECT_TRUE(fitted.width() == area.width() || fitted.height() == area.height());
  EXPECT_LE(fitted.width(), area.width());
  EXPECT_LE(fitted.height(), area.height());

  prompter->queueInput(QStringLiteral("700"));
  zoomItem(v, "mCust")->trigger();
  ASSERT_TRUE(pane.HScroll1->isEnabled());
  ASSERT_TRUE(pane.VScroll1->isEnabled());
  EXPECT_EQ(pane.imgShow->pos(), QPoint(0, 0));
  pane.HScroll1->setValue(pane.HScroll1->maximum());
  pane.VScroll1->setValue(pane.VScroll1->maximum());
  // The far edges reach the area's far edges at the bars' ends.
  EXPECT_EQ(pane.imgShow->geometry().right(), area.width() - 1);
  EXPECT_EQ(pane.imgShow->geometry().bottom(), area.height() - 1);
}

TEST_F(FrmPicVewTest, ShrinkingBelowTheSmallestSizeLeavesTheLayoutAlone) {
  writePicture(QStringLiteral("P00012.bmp"), QSize(40, 30));
  frmPicVew v;
  open(v, QStringLiteral("P00012"));
  const QRect area = v.pane->PicBack->geometry();
  v.resize(platform::twipsToPx(&v, 1500), platform::twipsToPx(&v, 1500));
  QApplication::processEvents();
  EXPECT_EQ(v.pane->PicBack->geometry(), area);
  v.resize(platform::twipsToPx(&v, 8000), platform::twipsToPx(&v, 6000));
  QApplication::processEvents();
  EXPECT_GT(v.pane->PicBack->width(), area.width());
}

TEST_F(FrmPicVewTest, TheOneViewerReopensForAnotherProductAndKeepsItsPlace) {
  writePicture(QStringLiteral("P00012.bmp"));
  addProduct(QStringLiteral("P00013"), QVariant());
  writePicture(QStringLiteral("P00013.jpg"), QSize(8, 8), Qt::blue, "JPG");
  settings->save(QStringLiteral("Settings"), QStringLiteral("PicView_Width"), QStringLiteral("7500"));

  frmPicVew::showProduct(QStringLiteral("P00012"));
  frmPicVew& v = frmPicVew::viewer();
  EXPECT_EQ(v.width(), platform::twipsToPx(&v, 7500));
  v.resize(platform::twipsToPx(&v, 9000), v.height());
  frmPicVew::showProduct(QStringLiteral("P00013"));
  EXPECT_EQ(&frmPicVew::viewer(), &v);
  EXPECT_EQ(settings->get(QStringLiteral("Settings"), QStringLiteral("PicView_Width")), QStringLiteral("9000"));
  EXPECT_EQ(v.PRTName, QStringLiteral("P00013"));
  EXPECT_EQ(v.OpenView, 1);
  EXPECT_TRUE(v.isVisible());
  EXPECT_TRUE(v.windowTitle().endsWith(QStringLiteral("P00013.jpg")));

  v.nClose->trigger();
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(v.OpenView, 0);
  EXPECT_FALSE(settings->get(QStringLiteral("Settings"), QStringLiteral("PicView_Top")).isEmpty());
  EXPECT_FALSE(settings->get(QStringLiteral("Settings"), QStringLiteral("PicView_Height")).isEmpty());
  delete &v;
}

TEST_F(FrmPicVewTest, TheLargeViewerShowsTheProductWindowsPictureAndClosesOnAClick) {
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  frmPicVew2 big(QStringLiteral("主圖.jpg"), picture);
  big.show();
  QApplication::processEvents();
  EXPECT_EQ(big.windowTitle(), QStringLiteral("圖形檢視 - 主圖.jpg"));
  EXPECT_EQ(big.width(), platform::twipsToPx(&big, 10155));
  EXPECT_EQ(big.nView->title(), QStringLiteral("檢視比例 (&V)  "));
  EXPECT_EQ(big.findChild<QMenu*>(QStringLiteral("nPicType")), nullptr);
  EXPECT_EQ(big.pane->imgShow->size(), QSize(60, 40));
  EXPECT_EQ(big.pane->PicBack->toolTip(), QStringLiteral("按滑鼠一下關閉本視窗"));

  QTest::mouseClick(big.pane->imgShow, Qt::LeftButton);
  EXPECT_FALSE(big.isVisible());
  EXPECT_EQ(settings->get(QStringLiteral("Settings"), QStringLiteral("PicView_Width2")),
            QString::number(qRound(platform::pxToTwips(&big, big.width()))));
  EXPECT_TRUE(settings->get(QStringLiteral("Settings"), QStringLiteral("PicView_Width")).isEmpty());
}

}  // namespace
}  // namespace ganu::dialogs
