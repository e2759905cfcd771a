// The sketch painter: canvas and sketch sizes, the reducing and enlarging copies, the colour and size boxes, the
// tools, saving where the picture lookup finds the sketch again, and its settings.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "ganu/core/Pictures.h"
#include "ganu/dialogs/PicturePane.h"
#include "ganu/dialogs/PictureView.h"
#include "ganu/dialogs/SketchCanvas.h"
#include "ganu/dialogs/SketchFile.h"
#include "ganu/dialogs/frmPicVew.h"
#include "ganu/dialogs/frmPicVewP.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::dialogs {
namespace {

// Checks the sketch painter at two levels: first the free functions for sizes, rounding, pixel
// copies and colour texts, then the whole window. The window holds two images, a small sketch that
// gets saved and a canvas that shows it enlarged by the zoom; strokes go onto the canvas and are
// reduced into the sketch. The window tests send presses, moves and releases in canvas pixels and
// read both images back, so expected sketch positions are canvas positions divided by the
// whole-number zoom factor. Settings, the picture folder and the prompter come from the fixture
// and are shared by all windows within a test.
QImage rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Looks for a single black pixel in an area, for curves whose exact pixels should not be pinned
// down. QRect's bottom and right are the last row and column inside it, hence the inclusive loops;
// an empty area gives false.
bool anyBlack(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == QColor(Qt::black)) return true;
  return false;
}

// The zoom acts on the canvas alone: a row height of 300 makes it 20 pixels high at zoom 1 and 80
// at zoom 4, while the sketch stays 28 x 21. Even at zoom 1 the sketch is one pixel higher than
// the canvas.
TEST(SketchArithmetic, SizesOfSketchAndCanvas) {
  // Four hundred nines lie beyond the range of a double, which ends near 1.8e308, so this is
  // infinity.
  const double kHuge = *text::readWholeNumber(QString(400, QLatin1Char('9')));
  struct Case {
    int rowHeight;
    double zoom, width;
    QSize canvas, sketch;
  };
  // Each canvas side is held between 0 and 4096 on its own, and a product that is not a number
  // counts as 0. The sketch width has its own ceiling of 32767, as the last row shows.
  const Case cases[] = {
      {300, 1, 400, {28, 20}, {28, 21}},
      {300, 4, 400, {114, 80}, {28, 21}},
      {300, 2.5, 400, {71, 50}, {28, 21}},
      {300, 0, 400, {0, 0}, {28, 21}},      // a zoom box emptied by typing
      {255, 1, 400.5, {28, 17}, {28, 18}},  // 400.5 rounds to 400
      // Numbers beyond any size (four hundred nines read as infinity) give the largest canvas, never garbage.
      {300, kHuge, 400, {4096, 4096}, {28, 21}},
      {300, 1e6, 400, {4096, 4096}, {28, 21}},
      {300, -kHuge, 400, {0, 0}, {28, 21}},
      {300, kHuge, 0, {0, 4096}, {0, 21}},  // infinity times 0 is no number
      {300, 1, kHuge, {4096, 20}, {32767, 21}},
  };
  for (const Case& c : cases) {
    const SketchSizes s = sketchSizes(c.rowHeight, c.zoom, c.width);
    EXPECT_EQ(s.canvas, c.canvas) << c.zoom;
    EXPECT_EQ(s.sketch, c.sketch) << c.zoom;
  }
}

// Converting a double that does not fit into an integer type is undefined in C++, so infinities,
// too large numbers and NaN need defined results: the nearest end of the type's range, and 0 for
// NaN.
TEST(SketchArithmetic, RoundingTakesHalvesToEvenAndKeepsAnyNumberInRange) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(3.5), 4);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(inf), std::numeric_limits<long long>::max());
  EXPECT_EQ(roundHalfEven(-inf), std::numeric_limits<long long>::min());
  EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<long long>::max());
  EXPECT_EQ(roundHalfEven(std::nan("")), 0);
  EXPECT_EQ(roundHalfEven<int>(1e10), std::numeric_limits<int>::max());
  EXPECT_EQ(roundHalfEven<int>(-1e10), std::numeric_limits<int>::min());
  // The half lies between 2147483646 and 2147483647. The even one is taken, so the result stays
  // inside int without being clamped.
  EXPECT_EQ(roundHalfEven<int>(2147483646.5), 2147483646);
}

TEST(SketchArithmetic, ReductionCombinesPixelsByAndAndEnlargementRepeatsThem) {
  // With factor 2 these 8 x 4 pixels make 4 x 2 blocks. Block (1, 0) covers x 2 to 3 and y 0 to 1,
  // so its one black pixel turns the whole sketch pixel black; thin strokes survive the reduction
  // that way.
  QImage canvas(8, 4, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  canvas.setPixelColor(3, 1, QColor(Qt::black));          // one dark pixel in block (1, 0)
  canvas.setPixelColor(4, 2, QColor(0xFF, 0x80, 0x00));   // two colours in block (2, 1) ...
  canvas.setPixelColor(5, 3, QColor(0x0F, 0xFF, 0xFF));   // ... AND to 0x0F8000
  QImage sketch(6, 3, QImage::Format_RGB32);
  // Grey occurs nowhere on the canvas, so a sketch pixel that is still grey was not written.
  sketch.fill(Qt::gray);
  reduceCanvasIntoSketch(canvas, sketch, 2);
  EXPECT_EQ(sketch.pixelColor(1, 0), QColor(Qt::black));
  EXPECT_EQ(sketch.pixelColor(2, 1), QColor(0x0F, 0x80, 0x00));
  EXPECT_EQ(sketch.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(sketch.pixelColor(4, 0), QColor(Qt::gray));  // outside the 4 x 2 area: untouched
  EXPECT_EQ(sketch.pixelColor(0, 2), QColor(Qt::gray));

  QImage small(2, 1, QImage::Format_RGB32);
  small.setPixelColor(0, 0, QColor(Qt::red));
  small.setPixelColor(1, 0, QColor(Qt::blue));
  QImage big(5, 5, QImage::Format_RGB32);
  big.fill(Qt::white);
  // Two pixels at factor 2 fill x 0 to 3 and y 0 to 1. Column 4 and row 2 lie outside and must
  // keep their white.
  enlargeSketchIntoCanvas(small, big, 2);
  EXPECT_EQ(big.pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(big.pixelColor(2, 0), QColor(Qt::blue));
  EXPECT_EQ(big.pixelColor(4, 0), QColor(Qt::white));
  EXPECT_EQ(big.pixelColor(0, 2), QColor(Qt::white));
  reduceCanvasIntoSketch(canvas, sketch, 0);  // a factor below 1 copies nothing
}

TEST(SketchArithmetic, StoredColours) {
  using Rgb = std::array<double, 3>;
  EXPECT_EQ(readColourSetting(QStringLiteral("0,0,255")), (Rgb{0, 0, 255}));
  EXPECT_EQ(readColourSetting(QStringLiteral("0,0,255,")), (Rgb{0, 0, 255}));
  // Each part is read as far as it is a number, so 1x gives 1, and fractions are kept at this
  // stage.
  EXPECT_EQ(readColourSetting(QStringLiteral("12.7,1x,3")), (Rgb{12.7, 1, 3}));
  EXPECT_EQ(colourSettingText(255, 0, 0), QStringLiteral("255,0,0,"));
  // Two kinds of failure are told apart: too few parts give number 9, a part outside 0 to 255
  // gives 380.
  for (const char* bad : {"0,0", "300,0,0,", "0,-1,0"}) {
    try {
      readColourSetting(QString::fromLatin1(bad));
      // Reached only when nothing was thrown; without it a bad text that is accepted would pass
      // unnoticed.
      ADD_FAILURE() << bad;
    } catch (const std::exception& e) {
      // The QByteArray makes this a comparison of contents; two char pointers would be compared by
      // address.
      EXPECT_EQ(colourFailure(e).number, QByteArray(bad) == "0,0" ? 9 : 380) << bad;
    }
  }
}

// Gives each test a picture folder, a product and a way to draw without real mouse events. A
// window reads its settings and FileName when it is opened, so a test prepares both beforehand.
class FrmPicVewPTest : public test::DataFolderTest {
 protected:
  // The folder must exist before a sketch is saved, since saving does not create it. Folder,
  // product code and gPicSufB make up the name that sketchPath expects: pics/ + P00012 + _B +
  // .Gif.
  FrmPicVewPTest() {
    openDatabases();
    QDir().mkpath(tempPath(QStringLiteral("pics")));
    session.gPicDir = tempPath(QStringLiteral("pics/"));
    session.gPicSufA = QStringLiteral("_A");
    session.gPicSufB = QStringLiteral("_B");
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES ('P00012', '把手')"));
  }
  // The caller's members are set before show, as opening builds the sketch from them; SetLhw is
  // the row height that gives the sketch its 21 pixels.
  void open(frmPicVewP& p, const QString& file = {}) {
    p.FileName = file;
    p.PrtPicName = QStringLiteral("P00012");
    p.SetLhw = 300;
    p.show();
    QApplication::processEvents();
  }
  // A drag from `from` to `to` with the left button.
  static void drag(frmPicVewP& p, QPointF from, QPointF to) {
    // Calls the window's handlers directly with canvas coordinates, so the result does not depend
    // on how the platform delivers mouse events. The release repeats the end point of the move.
    p.canvasPress(Qt::LeftButton, from);
    p.canvasMove(Qt::LeftButton, to);
    p.canvasRelease(Qt::LeftButton, to);
  }
  QString setting(const char* key) { return settings->get(QStringLiteral("Settings"), QLatin1String(key)); }
  QString sketchPath() const { return tempPath(QStringLiteral("pics/P00012_B.Gif")); }
};

TEST_F(FrmPicVewPTest, OpensFromTheDefaultsWithTheSketchOneRowHigh) {
  frmPicVewP p;
  open(p);
  EXPECT_EQ(p.windowTitle(), QStringLiteral("簡圖形繪製 - P00012"));
  EXPECT_EQ(p.HavSaveFile, -1);
  EXPECT_EQ(p.sketch().size(), QSize(28, 21));
  EXPECT_EQ(p.canvas().size(), QSize(28, 20));
  EXPECT_EQ(p.PicBack->size(), QSize(28, 20));
  EXPECT_EQ(p.DouTxt[frmPicVewP::kZoomBox]->text(), QStringLiteral("1"));
  EXPECT_EQ(p.DouTxt[frmPicVewP::kWidthBox]->text(), QStringLiteral("400"));
  EXPECT_TRUE(p.Option1[0]->isChecked());
  EXPECT_TRUE(p.Option2[0]->isChecked());
  EXPECT_FALSE(p.Combo1->isEnabled());
  EXPECT_EQ(p.penColour(), QColor(Qt::black));
  EXPECT_EQ(p.penWidth(), 1);
  EXPECT_TRUE(prompter->shown.empty());

  // Typing a zoom rebuilds the canvas at once and must leave the size of the sketch alone.
  p.DouTxt[frmPicVewP::kZoomBox]->setText(QStringLiteral("4"));
  EXPECT_EQ(p.canvas().size(), QSize(114, 80));
  EXPECT_EQ(p.sketch().size(), QSize(28, 21));

  // A zoom beyond any number (four hundred nines) is no number: it reads as 0, as a zoom of 0 does, and draws without
  // harm.
  p.DouTxt[frmPicVewP::kZoomBox]->setText(QStringLiteral("0"));
  // The size at zoom 0 is taken from the window itself and serves as the expected value. This
  // differs from sketchSizes, where an infinite zoom gives the largest canvas: here the box's text
  // is already read as 0.
  const QSize zeroZoom = p.canvas().size();
  p.DouTxt[frmPicVewP::kZoomBox]->setText(QString(400, QLatin1Char('9')));
  EXPECT_EQ(p.canvas().size(), zeroZoom);
  drag(p, {8, 8}, {23, 15});
  EXPECT_EQ(p.sketch().size(), QSize(28, 21));
  p.DouTxt[frmPicVewP::kZoomBox]->setText(QStringLiteral("1"));
  EXPECT_EQ(p.canvas().size(), QSize(28, 20));
}

TEST_F(FrmPicVewPTest, ASavedSketchIsFoundByThePictureLookupAndShownAlike) {
  frmPicVewP p;
  open(p);
  // At zoom 4 a sketch pixel is a block of 4 x 4 canvas pixels. The rectangle over 8 to 23 and 8
  // to 15 fills sketch columns 2 to 5 and rows 2 to 3, whose corners are checked; the line at y =
  // 40 from x = 40 to 100 falls on row 10, columns 10 to 25.
  p.DouTxt[frmPicVewP::kZoomBox]->setText(QStringLiteral("4"));
  p.Option1[1]->click();
  p.Check1->click();
  drag(p, {8, 8}, {23, 15});  // a filled rectangle over canvas pixels 8..23 x 8..15
  p.Option1[0]->click();
  p.Check1->click();
  // Red and green are still 0 from the defaults, so 255 in the third box alone makes pure blue.
  p.Text1[2]->setText(QStringLiteral("255"));
  drag(p, {40, 40}, {100, 40});  // a blue line
  EXPECT_EQ(p.sketch().pixelColor(2, 2), QColor(Qt::black));
  EXPECT_EQ(p.sketch().pixelColor(5, 3), QColor(Qt::black));
  EXPECT_EQ(p.sketch().pixelColor(15, 10), QColor(Qt::blue));
  EXPECT_EQ(p.sketch().pixelColor(20, 15), QColor(Qt::white));

  p.Command1->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_TRUE(p.isVisible());  // saving says nothing and keeps the window open
  QFile saved(sketchPath());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.read(2), QByteArray("BM"));  // a Windows bitmap under ".Gif"
  saved.close();

  EXPECT_EQ(GetProductPicturePath(QStringLiteral("P00012")), sketchPath());  // probed as ".gif"
  frmPicVew viewer;
  viewer.PRTName = QStringLiteral("P00012");
  viewer.show();
  QApplication::processEvents();
  EXPECT_TRUE(viewer.nPic[2]->isChecked());
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("圖形檢視 - ") + sketchPath());
  // QImage counts images of different pixel formats as unequal, so both are brought to RGB32
  // before they are compared.
  EXPECT_EQ(rgb32(viewer.pane->picture()), rgb32(p.sketch()));
}

TEST_F(FrmPicVewPTest, AnExistingSketchIsLoadedEnlargedAndClearingKeepsItAsTheBackground) {
  // The file is smaller than the 28 x 21 sketch, so the test also covers the part that the file
  // does not fill.
  QImage existing(10, 5, QImage::Format_RGB32);
  existing.fill(Qt::white);
  existing.setPixelColor(1, 1, QColor(Qt::red));
  ASSERT_TRUE(existing.save(sketchPath(), "BMP"));
  // Stored before the window exists, because the zoom is taken from the settings on opening.
  settings->save(QStringLiteral("Settings"), QStringLiteral("PICVZoom"), QStringLiteral("3"));

  frmPicVewP p;
  open(p, sketchPath());
  EXPECT_EQ(p.sketch().pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(p.sketch().pixelColor(20, 10), QColor(Qt::white));  // beyond the file: blank
  // At zoom 3 the sketch pixel (1, 1) covers canvas pixels 3 to 5 in both directions, so (6, 6) is
  // the first one past it on the diagonal.
  EXPECT_EQ(p.canvas().pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(p.canvas().pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(p.canvas().pixelColor(6, 6), QColor(Qt::white));

  p.Option1[3]->click();
  // A press and release without a move still leave a dot: 31 / 3 gives 10, so it reaches the
  // sketch at (10, 10).
  p.canvasPress(Qt::LeftButton, {31, 31});
  p.canvasRelease(Qt::LeftButton, {31, 31});
  EXPECT_EQ(p.sketch().pixelColor(10, 10), QColor(Qt::black));

  // Clearing blanks the whole canvas, but the sketch goes back to the loaded picture and not to
  // white: the dot disappears, the red pixel stays.
  p.Command3->click();
  EXPECT_EQ(p.canvas().pixelColor(3, 3), QColor(Qt::white));
  EXPECT_EQ(p.sketch().pixelColor(10, 10), QColor(Qt::white));
  EXPECT_EQ(p.sketch().pixelColor(1, 1), QColor(Qt::red));
  p.Command1->click();
  // The file has to match the sketch. Had the canvas been the source, the red pixel that is no
  // longer visible there would be missing.
  const QImage written = rgb32(readPictureFile(sketchPath()));
  EXPECT_EQ(written, rgb32(p.sketch()));
  EXPECT_EQ(written.pixelColor(1, 1), QColor(Qt::red));
}

TEST_F(FrmPicVewPTest, TheUpAndDownButtonsKeepTheZoomWithinOneToNine) {
  struct Case {
    const char *zoom, *width;
    int box, step;
    const char *zoomAfter, *widthAfter;
  };
  // box 0 is the zoom and box 1 the width. At zoom 9 the up button of the width is held back too,
  // while at zoom 8 it goes from 400 to 401. Going down, 1.5 becomes 0.5 but 1 stays, so the width
  // does not reach 0. An empty zoom counts up from 0 to 1, and a lone point is left as typed.
  const Case cases[] = {
      {"8", "400", 0, 1, "9", "400"}, {"9", "400", 0, 1, "9", "400"},   {"9", "400", 1, 1, "9", "400"},
      {"8", "400", 1, 1, "8", "401"}, {"1", "400", 0, -1, "1", "400"},  {"3", "1.5", 1, -1, "3", "0.5"},
      {"3", "1", 1, -1, "3", "1"},    {"", "400", 0, 1, "1", "400"},     {"2", ".", 1, -1, "2", "."},
  };
  frmPicVewP p;
  open(p);
  for (const Case& c : cases) {
    p.DouTxt[frmPicVewP::kZoomBox]->setText(QLatin1String(c.zoom));
    p.DouTxt[frmPicVewP::kWidthBox]->setText(QLatin1String(c.width));
    (c.step > 0 ? p.UpDownUp : p.UpDownDown)[size_t(c.box)]->click();
    EXPECT_EQ(p.DouTxt[frmPicVewP::kZoomBox]->text(), QLatin1String(c.zoomAfter)) << c.zoom << " " << c.width << " " << c.box;
    EXPECT_EQ(p.DouTxt[frmPicVewP::kWidthBox]->text(), QLatin1String(c.widthAfter)) << c.zoom << " " << c.width << " " << c.box;
  }
}

TEST_F(FrmPicVewPTest, TheSizeBoxesTakeDigitsAndOnePointOnly) {
  frmPicVewP p;
  open(p);
  // The box opens with 1 in it, so it is emptied before typing.
  p.DouTxt[frmPicVewP::kZoomBox]->setText(QString());
  QTest::keyClicks(p.DouTxt[frmPicVewP::kZoomBox], QStringLiteral("2.5"));
  EXPECT_EQ(p.DouTxt[frmPicVewP::kZoomBox]->text(), QStringLiteral("2.5"));
  EXPECT_EQ(p.canvas().size(), QSize(71, 50));
  // The box already holds a point, so a second one is refused with its own message; the letter
  // gets a different one. The text stays at 2.5 both times.
  QTest::keyClicks(p.DouTxt[frmPicVewP::kZoomBox], QStringLiteral("."));
  QTest::keyClicks(p.DouTxt[frmPicVewP::kZoomBox], QStringLiteral("x"));
  EXPECT_EQ(p.DouTxt[frmPicVewP::kZoomBox]->text(), QStringLiteral("2.5"));
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->shown[0].text, QStringLiteral("小數點重覆!"));
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("字元錯誤"));

  // Zoom 2.5 sizes the canvas by 2.5 but copies with the factor 2.
  p.Option1[1]->click();
  p.Check1->click();
  // With factor 2 the pixels 20 to 29 become sketch pixels 10 to 14, so (12, 12) is black. A
  // factor of 2.5 would start at 20 / 2.5 = 8 and blacken (8, 8), which is why that pixel is
  // checked for white.
  drag(p, {20, 20}, {29, 29});
  EXPECT_EQ(p.sketch().pixelColor(12, 12), QColor(Qt::black));
  EXPECT_EQ(p.sketch().pixelColor(8, 8), QColor(Qt::white));
}

TEST_F(FrmPicVewPTest, ColourBoxesBarsAndTheColourDialog) {
  frmPicVewP p;
  open(p);
  struct Case {
    const char* typed;
    int bar;
    const char* shown;
  };
  // A number is rounded and held to 0 to 255, and the box is rewritten to match. A text that is no
  // number sets the bar to 0 but stays in the box. The row with 7 must remain last, since the
  // colours checked below build on it.
  const Case cases[] = {{"300", 255, "255"}, {"12.7", 13, "13"}, {"-5", 0, "0"}, {"abc", 0, "abc"}, {"7", 7, "7"}};
  for (const Case& c : cases) {
    p.Text1[0]->setText(QLatin1String(c.typed));
    EXPECT_EQ(p.HScroll2[0]->value(), c.bar) << c.typed;
    EXPECT_EQ(p.Text1[0]->text(), QLatin1String(c.shown)) << c.typed;
    EXPECT_EQ(p.penColour().red(), c.bar) << c.typed;
  }
  EXPECT_EQ(setting("PICVColor"), QStringLiteral("7,0,0,"));  // written at every move of a bar

  p.HScroll2[1]->setValue(200);
  EXPECT_EQ(p.Text1[1]->text(), QStringLiteral("200"));
  EXPECT_EQ(p.penColour(), QColor(7, 200, 0));
  EXPECT_EQ(p.Label1->palette().color(QPalette::Window), QColor(7, 200, 0));
  EXPECT_EQ(setting("PICVColor"), QStringLiteral("7,200,0,"));

  // chooseColour is a static member shared by all windows, so the previous one is kept and put
  // back at the end; otherwise later tests would get the replacement.
  const auto previous = frmPicVewP::chooseColour;
  frmPicVewP::chooseColour = [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(10, 20, 30)); };
  QTest::mouseDClick(p.Label1, Qt::LeftButton);
  EXPECT_EQ(p.penColour(), QColor(10, 20, 30));
  EXPECT_EQ(p.Text1[2]->text(), QStringLiteral("30"));
  // An empty optional stands for a dialog that was cancelled.
  frmPicVewP::chooseColour = [](QWidget*, const QColor&) { return std::optional<QColor>(); };
  QTest::mouseDClick(p.Label1, Qt::LeftButton);  // cancelled: unchanged
  EXPECT_EQ(p.penColour(), QColor(10, 20, 30));
  frmPicVewP::chooseColour = previous;
}

TEST_F(FrmPicVewPTest, StoredColoursAreReadAndAMalformedOneIsReportedWithoutDisablingTheWindow) {
  // The setting is accepted with and without the trailing comma; colourSettingText writes it with
  // one.
  for (const char* stored : {"0,0,255", "0,0,255,"}) {
    settings->save(QStringLiteral("Settings"), QStringLiteral("PICVColor"), QLatin1String(stored));
    frmPicVewP p;
    open(p);
    EXPECT_EQ(p.penColour(), QColor(Qt::blue)) << stored;
    EXPECT_EQ(p.Text1[2]->text(), QStringLiteral("255"));
  }
  settings->save(QStringLiteral("Settings"), QStringLiteral("PICVColor"), QStringLiteral("0,0"));
  frmPicVewP p;
  open(p);
  // The prompter has not been cleared since the start of the test, so a count of 1 also shows that
  // the two well-formed settings were read without a message.
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("9 陣列索引超出範圍"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(p.penColour(), QColor(Qt::black));
  EXPECT_EQ(p.canvas().size(), QSize(28, 20));
  // After the message the window must still work: the pen falls back to black, the canvas has its
  // default size, and a line reaches the sketch.
  drag(p, {2, 2}, {20, 2});
  EXPECT_EQ(p.sketch().pixelColor(10, 2), QColor(Qt::black));
}

TEST_F(FrmPicVewPTest, ToolsDrawAsTheyShould) {
  frmPicVewP p;
  open(p);
  // A QImage copy keeps its pixels when the original is painted on later, so this stays the empty
  // canvas for the comparisons below.
  const QImage blank = p.canvas();

  p.Option1[2]->click();  // an ellipse dragged straight down draws nothing
  drag(p, {10, 2}, {10, 15});
  EXPECT_EQ(p.canvas(), blank);
  // The ellipse has its centre at (12, 7). The areas look at its left end near x = 2, its top near
  // y = 2, the hollow middle and the strip below it, without fixing single curve pixels.
  drag(p, {2, 2}, {22, 12});  // one wider than high, inscribed in the dragged rectangle
  EXPECT_TRUE(anyBlack(p.canvas(), QRect(2, 6, 2, 3)));   // its left end
  EXPECT_TRUE(anyBlack(p.canvas(), QRect(11, 2, 3, 2)));  // its top
  EXPECT_FALSE(anyBlack(p.canvas(), QRect(8, 5, 9, 5)));  // inside
  EXPECT_FALSE(anyBlack(p.canvas(), QRect(0, 14, 28, 6)));

  p.Command3->click();
  p.Option1[1]->click();  // a click with the rectangle tool: a dot-sized rectangle
  // Start and end are the same point, yet one pixel must be painted; its neighbour shows that it
  // does not grow beyond that.
  drag(p, {5, 5}, {5, 5});
  EXPECT_EQ(p.canvas().pixelColor(5, 5), QColor(Qt::black));
  EXPECT_EQ(p.canvas().pixelColor(6, 5), QColor(Qt::white));
  // Check1 is off, so the edges at x = 10 and the corner (14, 8) are black and the middle stays
  // white. The end point belongs to the rectangle.
  drag(p, {10, 4}, {14, 8});  // an outline
  EXPECT_EQ(p.canvas().pixelColor(10, 6), QColor(Qt::black));
  EXPECT_EQ(p.canvas().pixelColor(14, 8), QColor(Qt::black));
  EXPECT_EQ(p.canvas().pixelColor(12, 6), QColor(Qt::white));

  p.Option2[5]->click();  // pen width from the list
  EXPECT_TRUE(p.Combo1->isEnabled());
  p.Combo1->setCurrentText(QStringLiteral("3"));
  EXPECT_EQ(p.penWidth(), 3);
  p.Option1[4]->click();  // the eraser: a square of 80 x pen width around the pointer
  p.canvasMove(Qt::NoButton, {10, 10});
  EXPECT_TRUE(p.PicBack->eraserVisible);
  // Pen width 3 gives a side of 80 x 3 = 240, so the square starts at 10 - 120 = -110. It covers
  // the whole 28 x 20 canvas, and a single press therefore brings back the blank image.
  EXPECT_EQ(p.PicBack->eraser, QRectF(-110, -110, 240, 240));
  p.canvasPress(Qt::LeftButton, {10, 10});
  p.canvasRelease(Qt::LeftButton, {10, 10});
  EXPECT_EQ(p.canvas(), blank);
  // Once the pointer is off the canvas the eraser's outline must not stay behind.
  p.canvasLeft();
  EXPECT_FALSE(p.PicBack->eraserVisible);

  p.Option2[1]->click();
  EXPECT_EQ(p.penWidth(), 2);
  p.Option1[0]->click();  // a real drag on the canvas widget
  QTest::mousePress(p.PicBack, Qt::LeftButton, {}, QPoint(2, 15));
  QTest::mouseMove(p.PicBack, QPoint(20, 15));
  // Built by hand so that the event surely reports the left button as held: a move has no button
  // of its own, and the pressed ones go into the separate buttons argument.
  QMouseEvent move(QEvent::MouseMove, QPointF(20, 15), p.PicBack->mapToGlobal(QPointF(20, 15)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(p.PicBack, &move);
  QTest::mouseRelease(p.PicBack, Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_EQ(p.canvas().pixelColor(10, 15), QColor(Qt::black));
  // The line shown during the drag is an overlay of the widget; after the release just the painted
  // pixels may remain.
  EXPECT_FALSE(p.PicBack->lineVisible);
}

TEST_F(FrmPicVewPTest, ASaveThatFailsIsReportedWithoutABlankAndTheDrawingStays) {
  frmPicVewP p;
  open(p);
  drag(p, {2, 2}, {20, 2});
  // Changed after the window was opened, so the folder is looked up at the moment of saving.
  session.gPicDir = tempPath(QStringLiteral("no-such-folder/"));
  p.Command1->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("76找不到路徑"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(p.sketch().pixelColor(10, 2), QColor(Qt::black));

  session.gPicDir = tempPath(QStringLiteral("pics/"));
  // Joined to the folder, this code would lead out of pics into the folder above it, which is why
  // the last check looks there for a stray file.
  p.PrtPicName = QStringLiteral("../P00012");  // a product code never names another folder
  p.Command1->click();
  ASSERT_EQ(prompter->shown.size(), 2u);
  // Only the beginning is compared, so the rest of the message is left open.
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("52名稱不可做為檔名")));
  EXPECT_TRUE(QDir(tempPath()).entryList({QStringLiteral("*.Gif")}, QDir::Files).isEmpty());
}

TEST_F(FrmPicVewPTest, ClosingKeepsTheToolsAndSizesInTheSettings) {
  frmPicVewP p;
  open(p);
  p.Option1[3]->click();
  p.Option2[5]->click();
  p.Combo1->setCurrentText(QStringLiteral("7"));
  p.Check1->click();
  // The fill option is stored at the click, so it is read before the window closes; the other
  // settings are read after Command4.
  EXPECT_EQ(setting("PICBF"), QStringLiteral("1"));  // at once
  p.DouTxt[frmPicVewP::kZoomBox]->setText(QStringLiteral("2.5"));
  p.DouTxt[frmPicVewP::kWidthBox]->setText(QStringLiteral("500"));
  p.HScroll2[0]->setValue(255);
  p.Command4->click();
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(p.HavSaveFile, -1);  // closed without saving: the caller reloads anyway
  EXPECT_EQ(setting("PICVShap"), QStringLiteral("3"));
  EXPECT_EQ(setting("PICVDW"), QStringLiteral("5"));
  EXPECT_EQ(setting("PICVDWcm"), QStringLiteral("7"));
  EXPECT_EQ(setting("PICVZoom"), QStringLiteral("2.5"));
  EXPECT_EQ(setting("PICVWidth"), QStringLiteral("500"));
  EXPECT_EQ(setting("PICVColor"), QStringLiteral("255,0,0,"));

  // A second window proves that the stored values are read back and not merely written. Pen width
  // 7 needs both the fifth choice and the list's value.
  frmPicVewP again;
  open(again);
  EXPECT_TRUE(again.Option1[3]->isChecked());
  EXPECT_TRUE(again.Check1->isChecked());
  EXPECT_EQ(again.penWidth(), 7);
  EXPECT_EQ(again.penColour(), QColor(Qt::red));
  // Width 500 at zoom 2.5 gives 89 x 50, where 400 gave 71 x 50. The sketch also widens, from 28
  // to 35, but its height stays 21 because the row height has not changed.
  EXPECT_EQ(again.canvas().size(), QSize(89, 50));
  EXPECT_EQ(again.sketch().size(), QSize(35, 21));
}

}  // namespace
}  // namespace ganu::dialogs
