/*
 * Lets the user draw a sketch with the mouse on an enlarged canvas and stores it at its reduced
 * size. Two bitmaps carry the drawing: the tools paint on canvas_, and when the button is released
 * canvas_ is reduced into sketch_, which is previewed and is what save() writes. load() runs on
 * each opening: it restores the options, sizes both bitmaps and, if a file is named, paints it
 * into the sketch and enlarges it onto the canvas. While a line, rectangle or ellipse is being
 * dragged it exists only as an overlay in PicBack. done() stores most of the options for the next
 * opening.
 */
#include "ganu/dialogs/frmPicVewP.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <cmath>

#include "ganu/core/InputFilters.h"
#include "ganu/dialogs/DialogSupport.h"
#include "ganu/dialogs/PictureView.h"
#include "ganu/dialogs/SketchCanvas.h"
#include "ganu/dialogs/SketchFile.h"
#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::dialogs {

namespace {

// The values are also the indexes of the Option1 buttons and the numbers stored under PICVShap, so
// their order must not change.
enum Tool { Line = 0, Rectangle = 1, Ellipse = 2, Freehand = 3, Eraser = 4 };
// The last of the six Option2 buttons takes its width from Combo1 instead of from its own index.
constexpr int kListWidthOption = 5;
// The eraser is a square whose side grows with the pen: width 1 gives 80 canvas pixels, width 3
// gives 240.
constexpr int kEraserPerPenWidth = 80;

QString setting(const char* key, const char* defaultValue) {
  return platform::GetSetting(kSettingsSection, QLatin1String(key), QLatin1String(defaultValue));
}
void saveSetting(const char* key, const QString& value) {
  platform::RememberSetting(kSettingsSection, QLatin1String(key), value);
}

// An index setting (tool, width option): its number, or `fallback` when it names no option.
int indexSetting(const char* key, const char* defaultValue, int count) {
  // load() uses the result directly as an array index, hence the range check. With a count of 5, a
  // stored 7 gives the default, and a stored 2.5 rounds to the even 2.
  const long long index = roundHalfEven(text::readNumber(setting(key, defaultValue)));
  if (index >= 0 && index < count) return int(index);
  return text::clampToInt<int>(text::readNumber(QString::fromLatin1(defaultValue)));
}

// The round cap makes a single drawPoint leave a round dot of the pen's width, which the freehand
// tool relies on.
QPen penOf(const QColor& colour, int width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A bitmap of the size keeping what it held: the old drawing at its place, the rest white.
QImage resized(const QImage& old, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so it is filled before the old drawing goes on top. What
  // lies beyond a smaller new size is lost. For an empty size the image is null and cannot be
  // painted on.
  image.fill(Qt::white);
  if (!old.isNull() && !size.isEmpty()) {
    QPainter p(&image);
    p.drawImage(0, 0, old);
  }
  return image;
}

}  // namespace

std::function<std::optional<QColor>(QWidget*, const QColor&)> frmPicVewP::chooseColour =
    [](QWidget* parent, const QColor& current) -> std::optional<QColor> {
  const QColor chosen = QColorDialog::getColor(current, parent);
  // QColorDialog returns an invalid colour when the user cancels; it becomes an empty result,
  // which pickColour takes as no change.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
};

frmPicVewP::frmPicVewP(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPicVewP"));
  auto* all = new QGridLayout(this);

  // Tools.
  auto* shapes = new QGroupBox(QStringLiteral("形狀"), this);
  auto* shapesLayout = new QVBoxLayout(shapes);
  const QString tools[] = {QStringLiteral("直線"), QStringLiteral("矩形"), QStringLiteral("圓形"),
                           QStringLiteral("繪圖"), QStringLiteral("橡皮擦")};
  for (int i = 0; i < 5; ++i) {
    Option1[size_t(i)] = new QRadioButton(tools[i], shapes);
    Option1[size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    shapesLayout->addWidget(Option1[size_t(i)]);
    connect(Option1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      // toggled fires for the button losing the mark as well as for the one gaining it; only the
      // latter sets the tool.
      if (!on) return;
      tool_ = i;
      if (i != Eraser) PicBack->eraserVisible = false;
      penFromOptions();
    });
  }
  Check1 = new QCheckBox(QStringLiteral("矩形填滿"), shapes);
  Check1->setObjectName(QStringLiteral("Check1"));
  shapesLayout->addWidget(Check1);
  // Bound to clicked rather than toggled, so the setChecked in load() does not write the setting
  // back. The state is stored here at once and not in done().
  connect(Check1, &QCheckBox::clicked, this,
          [](bool on) { saveSetting("PICBF", on ? QStringLiteral("1") : QStringLiteral("0")); });

  // Pen widths: five with a sample line each, or the list.
  auto* widths = new QGroupBox(QStringLiteral("線條寬度"), this);
  auto* widthsLayout = new QGridLayout(widths);
  for (int i = 0; i < 6; ++i) {
    Option2[size_t(i)] = new QRadioButton(widths);
    Option2[size_t(i)]->setObjectName(QStringLiteral("Option2(%1)").arg(i));
    widthsLayout->addWidget(Option2[size_t(i)], i, 0);
    connect(Option2[size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
      if (on) penFromOptions();
    });
    if (i < 5) {
      auto* sample = new QFrame(widths);
      sample->setObjectName(QStringLiteral("Line1(%1)").arg(i));
      // The sample is i + 1 pixels high, the same width penFromOptions gives for this button.
      sample->setFixedSize(60, i + 1);
      sample->setStyleSheet(QStringLiteral("background-color: black;"));
      widthsLayout->addWidget(sample, i, 1, Qt::AlignVCenter);
    }
  }
  Combo1 = new QComboBox(widths);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  for (int w = 1; w <= 16; ++w) Combo1->addItem(QString::number(w));
  widthsLayout->addWidget(Combo1, 5, 1);
  // Connected after the list is filled: the first addItem changes the current text and would call
  // penFromOptions while PicBack does not exist yet.
  connect(Combo1, &QComboBox::currentTextChanged, this, [this] { penFromOptions(); });

  // Colour.
  auto* colours = new QGroupBox(QStringLiteral("顏色選取"), this);
  auto* coloursLayout = new QGridLayout(colours);
  Label1 = new QLabel(colours);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setToolTip(QStringLiteral("請調整下列紅藍綠或按滑鼠左鍵兩下以選取顏色"));
  Label1->setMinimumHeight(24);
  Label1->setAutoFillBackground(true);
  // A QLabel has no double-click signal, so eventFilter watches for the event.
  Label1->installEventFilter(this);
  coloursLayout->addWidget(Label1, 0, 0, 1, 3);
  const QString names[] = {QStringLiteral("紅(R)"), QStringLiteral("綠(G)"), QStringLiteral("藍(B)")};
  for (int i = 0; i < 3; ++i) {
    coloursLayout->addWidget(new QLabel(names[i], colours), i + 1, 0);
    HScroll2[size_t(i)] = new QScrollBar(Qt::Horizontal, colours);
    HScroll2[size_t(i)]->setObjectName(QStringLiteral("HScroll2(%1)").arg(i));
    HScroll2[size_t(i)]->setRange(0, 255);
    HScroll2[size_t(i)]->setMinimumWidth(120);
    coloursLayout->addWidget(HScroll2[size_t(i)], i + 1, 1);
    Text1[size_t(i)] = new QLineEdit(colours);
    Text1[size_t(i)]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    Text1[size_t(i)]->setMaximumWidth(48);
    coloursLayout->addWidget(Text1[size_t(i)], i + 1, 2);
    // Bar and box update each other. The loop ends because neither control signals when it is
    // given the value it already has.
    connect(HScroll2[size_t(i)], &QScrollBar::valueChanged, this, [this, i] { barMoved(i); });
    connect(Text1[size_t(i)], &QLineEdit::textChanged, this, [this, i] { colourTyped(i); });
  }

  // Canvas size.
  auto* size = new QGroupBox(QStringLiteral("繪圖區大小"), this);
  auto* sizeLayout = new QGridLayout(size);
  const QString boxLabels[] = {QStringLiteral("繪圖區放大倍數："), QStringLiteral("繪圖區寬度設定：")};
  for (int i = 0; i < 2; ++i) {
    sizeLayout->addWidget(new QLabel(boxLabels[i], size), i, 0);
    DouTxt[size_t(i)] = new QLineEdit(size);
    DouTxt[size_t(i)]->setObjectName(QStringLiteral("DouTxt(%1)").arg(i));
    DouTxt[size_t(i)]->setMaximumWidth(60);
    DouTxt[size_t(i)]->installEventFilter(this);
    sizeLayout->addWidget(DouTxt[size_t(i)], i, 1);
    connect(DouTxt[size_t(i)], &QLineEdit::textChanged, this, [this] {
      // load() fills both boxes one after the other and then sizes the canvas once, with both
      // values in place.
      if (!opening_) sizeCanvas();
    });
    UpDownUp[size_t(i)] = new QToolButton(size);
    UpDownUp[size_t(i)]->setObjectName(QStringLiteral("UpDown1(%1).Up").arg(i));
    UpDownUp[size_t(i)]->setArrowType(Qt::UpArrow);
    UpDownDown[size_t(i)] = new QToolButton(size);
    UpDownDown[size_t(i)]->setObjectName(QStringLiteral("UpDown1(%1).Down").arg(i));
    UpDownDown[size_t(i)]->setArrowType(Qt::DownArrow);
    sizeLayout->addWidget(UpDownUp[size_t(i)], i, 2);
    sizeLayout->addWidget(UpDownDown[size_t(i)], i, 3);
    connect(UpDownUp[size_t(i)], &QToolButton::clicked, this, [this, i] { stepBox(i, 1); });
    connect(UpDownDown[size_t(i)], &QToolButton::clicked, this, [this, i] { stepBox(i, -1); });
  }

  Picture2 = new QLabel(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFrameShape(QFrame::Box);
  Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  PicBack = new SketchCanvas(this);
  PicBack->onPress = [this](Qt::MouseButton b, const QPointF& at) { canvasPress(b, at); };
  PicBack->onMove = [this](Qt::MouseButtons b, const QPointF& at) { canvasMove(b, at); };
  PicBack->onRelease = [this](Qt::MouseButton b, const QPointF& at) { canvasRelease(b, at); };
  PicBack->onLeave = [this] { canvasLeft(); };
  auto* canvasArea = new QScrollArea(this);
  canvasArea->setWidget(PicBack);
  // The canvas keeps its own size, and the area scrolls over it instead of stretching it.
  canvasArea->setWidgetResizable(false);
  canvasArea->setMinimumSize(420, 200);

  Command1 = new QPushButton(QStringLiteral("存  檔 (&S)"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command3 = new QPushButton(QStringLiteral("重  繪 (&R)"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command4 = new QPushButton(QStringLiteral("離  開 (&X)"), this);
  Command4->setObjectName(QStringLiteral("Command4"));
  // Keeps Enter in one of the text boxes from clicking a button, above all from saving or clearing
  // the drawing.
  for (QPushButton* b : {Command1, Command3, Command4}) b->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, &frmPicVewP::save);
  connect(Command3, &QPushButton::clicked, this, &frmPicVewP::clearDrawing);
  connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  buttons->addWidget(Command4);
  buttons->addStretch();
  all->addWidget(shapes, 0, 0);
  all->addWidget(widths, 0, 1);
  all->addWidget(colours, 0, 2);
  all->addLayout(buttons, 0, 3);
  all->addWidget(size, 1, 0, 1, 2);
  all->addWidget(Picture2, 1, 2, 1, 2);
  all->addWidget(canvasArea, 2, 0, 1, 4);
}

frmPicVewP::~frmPicVewP() = default;

void frmPicVewP::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) load();
  QDialog::showEvent(event);
}

// The order matters: options first, since the canvas size depends on the two DouTxt boxes, then
// empty bitmaps, then the file, which needs a sketch that already has its size.
void frmPicVewP::load() {
  HavSaveFile = -1;
  setWindowTitle(QStringLiteral("簡圖形繪製 - ") + PrtPicName);
  // While this is set, typed colours are ignored, bar moves are not stored and size changes do not
  // resize the canvas.
  opening_ = true;

  // A malformed stored colour is reported and the pen starts black; the rest of the opening still runs, so that
  // the window can be used.
  std::array<double, 3> rgb{0, 0, 0};
  try {
    rgb = readColourSetting(setting("PICVColor", "0,0,0"));
  } catch (const std::exception& e) {
    platform::showError(colourFailure(e));
  }
  for (int i = 0; i < 3; ++i) {
    Text1[size_t(i)]->setText(text::numberText(rgb[size_t(i)]));
    HScroll2[size_t(i)]->setValue(roundHalfEven<int>(rgb[size_t(i)]));
  }
  // Taken from the bars because they limit each part to 0 to 255. The swatch is set here as well,
  // since a bar that already stood at its value sends no signal to barMoved.
  penColour_ = QColor(HScroll2[0]->value(), HScroll2[1]->value(), HScroll2[2]->value());
  QPalette swatch = Label1->palette();
  swatch.setColor(QPalette::Window, penColour_);
  Label1->setPalette(swatch);

  Option1[size_t(indexSetting("PICVShap", "0", 5))]->setChecked(true);
  Option2[size_t(indexSetting("PICVDW", "0", 6))]->setChecked(true);
  // A stored width that is not in the list leaves the current entry as it is.
  Combo1->setCurrentText(setting("PICVDWcm", "1"));
  Check1->setChecked(setting("PICBF", "0") == QLatin1String("1"));
  DouTxt[kZoomBox]->setText(text::numberText(text::readNumber(setting("PICVZoom", "1"))));
  DouTxt[kWidthBox]->setText(text::numberText(text::readNumber(setting("PICVWidth", "400"))));

  // Dropped before sizeCanvas, which would otherwise carry the drawing of the previous opening
  // over into the new bitmaps.
  sketch_ = QImage();
  canvas_ = QImage();
  loaded_ = QImage();
  pressed_ = false;
  PicBack->lineVisible = PicBack->shapeVisible = PicBack->eraserVisible = false;
  sizeCanvas();
  // Called directly because checking a button that was already checked sends no toggled signal.
  penFromOptions();
  opening_ = false;

  if (!FileName.isEmpty()) {
    const QImage file = readPictureFile(FileName);
    if (file.isNull()) {
      // Tells a file that exists but cannot be read from one that is missing. In both cases the
      // window stays usable with a white sketch.
      platform::showError(QFileInfo::exists(FileName) ? platform::ErrorText{481, QStringLiteral("不正確的圖片")}
                                              : platform::ErrorText{53, QStringLiteral("找不到檔案")});
    } else {
      loaded_ = file.convertToFormat(QImage::Format_RGB32);
      QPainter p(&sketch_);
      p.drawImage(0, 0, loaded_);  // at its natural size from the top-left corner, cut at the sketch's size
      // The painter must be finished before the sketch is read for the enlargement.
      p.end();
      copySketchToCanvas();
    }
  }
  showSketch();
}

// Brings both bitmaps to the sizes derived from SetLhw, the zoom and the width. resized() keeps
// the pixels where they are and does not scale them. PicBack gets the address of canvas_, not a
// copy, so later painting on canvas_ needs only an update() to appear.
void frmPicVewP::sizeCanvas() {
  const SketchSizes sizes =
      sketchSizes(SetLhw, text::readNumber(DouTxt[kZoomBox]->text()), text::readNumber(DouTxt[kWidthBox]->text()));
  canvas_ = resized(canvas_, sizes.canvas);
  sketch_ = resized(sketch_, sizes.sketch);
  PicBack->setImage(&canvas_);
  showSketch();
}

// Derives the pen width and the eraser from the marked button: with Option2[2] marked the pen is 3
// wide and the eraser 240 by 240. The list is enabled only for the last button, and its value is
// raised to at least 1.
void frmPicVewP::penFromOptions() {
  const bool fromList = Option2[kListWidthOption]->isChecked();
  Combo1->setEnabled(fromList);
  if (fromList) {
    penWidth_ = std::max(1, text::clampToInt<int>(text::readNumber(Combo1->currentText())));
  } else {
    for (int i = 0; i < kListWidthOption; ++i)
      if (Option2[size_t(i)]->isChecked()) penWidth_ = i + 1;
  }
  const double side = kEraserPerPenWidth * penWidth_;
  PicBack->eraser.setSize(QSizeF(side, side));
  PicBack->update();
}

// The box is written first because penFromBoxes reads the boxes, not the bars. That write also
// runs colourTyped, which sets the bar to the value it already has and so goes no further.
void frmPicVewP::barMoved(int index) {
  Text1[size_t(index)]->setText(QString::number(HScroll2[size_t(index)]->value()));
  QPalette swatch = Label1->palette();
  swatch.setColor(QPalette::Window, QColor(HScroll2[0]->value(), HScroll2[1]->value(), HScroll2[2]->value()));
  Label1->setPalette(swatch);
  penFromBoxes();
  if (!opening_)
    saveSetting("PICVColor", colourSettingText(penColour_.red(), penColour_.green(), penColour_.blue()));
}

// Turns typed text into a bar value from 0 to 255. Typing 300 moves the bar to 255, and barMoved
// then rewrites the box as 255. If the bar already stood at 255 the box keeps 300, and the limit
// in penFromBoxes still yields 255.
void frmPicVewP::colourTyped(int index) {
  if (opening_) return;
  const std::optional<double> typed = text::readWholeNumber(Text1[size_t(index)]->text());
  int value = 0;  // a negative number or no number
  if (typed && *typed > 255) value = 255;
  else if (typed && *typed >= 0) value = roundHalfEven<int>(*typed);
  HScroll2[size_t(index)]->setValue(value);  // a change rewrites the box with the bar's value
  penFromBoxes();
}

// Reads all three boxes again and limits each one, so the pen colour is valid whatever the boxes
// hold at the moment.
void frmPicVewP::penFromBoxes() {
  int rgb[3];
  for (int i = 0; i < 3; ++i)
    rgb[i] = int(std::clamp<long long>(roundHalfEven(text::readNumber(Text1[size_t(i)]->text())), 0, 255));
  penColour_ = QColor(rgb[0], rgb[1], rgb[2]);
}

void frmPicVewP::pickColour() {
  const std::optional<QColor> chosen = chooseColour(this, penColour_);
  if (!chosen || !chosen->isValid()) return;
  QPalette swatch = Label1->palette();
  swatch.setColor(QPalette::Window, *chosen);
  Label1->setPalette(swatch);
  // Red is the lowest byte, then green, then blue. For 10, 20, 30 the number is 1971210; the
  // remainders and divisions below give back 10, 20 and 30. Each box written runs colourTyped,
  // which moves the bar and updates the pen.
  const int c = chosen->red() + chosen->green() * 256 + chosen->blue() * 65536;
  Text1[0]->setText(QString::number(c % 256));
  Text1[1]->setText(QString::number(c / 256 % 256));
  Text1[2]->setText(QString::number(c / 65536));
}

void frmPicVewP::stepBox(int index, int step) {
  const double value = text::readNumber(DouTxt[size_t(index)]->text());
  if (step > 0 && text::readNumber(DouTxt[kZoomBox]->text()) < 9) DouTxt[size_t(index)]->setText(text::numberText(value + 1));
  // A step down needs a value above 1: 2 becomes 1, and 1 stays. The new text resizes the canvas
  // through the box's textChanged.
  if (step < 0 && value > 1) DouTxt[size_t(index)]->setText(text::numberText(value - 1));
}

// Handles the double click on the colour swatch and filters the keys typed into the two size
// boxes. Returning true swallows the event, false lets the box handle it.
bool frmPicVewP::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonDblClick) {
    pickColour();
    return true;
  }
  for (QLineEdit* box : DouTxt) {
    if (watched != box || event->type() != QEvent::KeyPress) continue;
    const auto* key = static_cast<QKeyEvent*>(event);
    int code = 0;
    // Keys are turned into the character codes KeyDecimalOnly works with; a result of 0 means the
    // key is refused. Enter is swallowed before that, so it reaches neither the box nor the
    // dialog.
    if (key->key() == Qt::Key_Backspace) code = 8;
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) code = 13;
    else if (!key->text().isEmpty()) code = key->text().at(0).unicode();
    else return false;  // moving keys (arrows, Delete) are not typing
    if (code == 13) return true;
    if (KeyDecimalOnly(code, box->text()) == 0) return true;
    return false;
  }
  return QDialog::eventFilter(watched, event);
}

// The zoom as a whole number, halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int frmPicVewP::zoomFactor() const { return roundHalfEven<int>(text::readNumber(DouTxt[kZoomBox]->text())); }

// Opens its own painter on canvas_, so the caller must have no other painter active on it.
void frmPicVewP::fillEraser() {
  QPainter p(&canvas_);
  p.fillRect(PicBack->eraser, Qt::white);
}

// Starts a stroke. Line, rectangle and ellipse only set up the overlay, while freehand and eraser
// change canvas_ at once. The sketch follows on release.
void frmPicVewP::canvasPress(Qt::MouseButton button, const QPointF& at) {
  if (button != Qt::LeftButton) return;
  pressed_ = true;
  // Both ends start at the same point, so a click without a move is a shape of no extent, which
  // canvasRelease handles.
  start_ = end_ = at;
  switch (tool_) {
    case Line:
      PicBack->line = QLineF(at, at);
      PicBack->lineColour = penColour_;
      PicBack->lineWidth = penWidth_;
      PicBack->lineVisible = true;
      break;
    case Rectangle:
    case Ellipse:
      PicBack->shape = QRectF(at, QSizeF(0, 0));
      PicBack->shapeIsEllipse = tool_ == Ellipse;
      PicBack->shapeVisible = true;
      break;
    case Freehand: {
      QPainter p(&canvas_);
      p.setPen(penOf(penColour_, penWidth_));
      p.drawPoint(at.toPoint());
      break;
    }
    case Eraser:
      fillEraser();
      break;
  }
  PicBack->update();
}

void frmPicVewP::canvasMove(Qt::MouseButtons buttons, const QPointF& at) {
  // The eraser frame follows the pointer even with no button down, and is moved before fillEraser
  // uses it. With a side of 80 and the pointer at (100, 60), its corner goes to (60, 20).
  if (tool_ == Eraser) {
    const double side = PicBack->eraser.width();
    PicBack->eraser.moveTopLeft(QPointF(at.x() - side / 2, at.y() - side / 2));
    PicBack->eraserVisible = true;
  }
  // Besides the button being down, the stroke must have begun with a press on the canvas.
  if ((buttons & Qt::LeftButton) && pressed_) {
    switch (tool_) {
      case Line:
        PicBack->line.setP2(at);
        break;
      case Rectangle:
      case Ellipse:
        end_ = at;
        // The smaller coordinates give the corner, so dragging works in any direction: from (50,
        // 40) to (20, 70) gives corner (20, 40) and size 30 by 30.
        PicBack->shape = QRectF(QPointF(std::min(start_.x(), end_.x()), std::min(start_.y(), end_.y())),
                                QSizeF(std::abs(end_.x() - start_.x()), std::abs(end_.y() - start_.y())));
        break;
      case Eraser:
        fillEraser();
        break;
      case Freehand: {
        QPainter p(&canvas_);
        p.setPen(penOf(penColour_, penWidth_));
        p.drawPoint(at.toPoint());
        break;
      }
    }
  }
  PicBack->update();
}

// Ends the stroke: the overlay shapes are now painted into canvas_ for good, and the result is
// carried into the sketch.
void frmPicVewP::canvasRelease(Qt::MouseButton button, const QPointF&) {
  if (button != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  {
    // The enclosing block ends the painter before copyCanvasToSketch reads the canvas.
    QPainter p(&canvas_);
    p.setPen(penOf(penColour_, penWidth_));
    const QPoint a = start_.toPoint(), b = end_.toPoint();
    switch (tool_) {
      case Line:
        // The ends come from the overlay line, because canvasMove does not update end_ for this
        // tool.
        p.drawLine(PicBack->line.p1().toPoint(), PicBack->line.p2().toPoint());
        PicBack->lineVisible = false;
        break;
      case Rectangle:
        // The filled form includes both corner pixels: (10, 10) to (20, 15) covers 11 by 6 pixels.
        // Without filling, a drag with no extent becomes a point and one without width or height a
        // line.
        if (Check1->isChecked()) p.fillRect(QRect(a, b).normalized(), penColour_);
        else if (a == b) p.drawPoint(a);
        else if (a.x() == b.x() || a.y() == b.y()) p.drawLine(a, b);
        else p.drawRect(QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                               QSizeF(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()))));
        break;
      case Ellipse: {
        const double dx = std::abs(end_.x() - start_.x()), dy = std::abs(end_.y() - start_.y());
        // Also keeps the division for the aspect below from dividing by zero.
        if (dx == 0) break;  // no horizontal extent: nothing is drawn
        // The radius is half the longer side, rounded, and the shorter axis follows from the
        // aspect. A drag of 100 by 50 gives radius 50 and aspect 0.5, so the axes are 50 and 25;
        // 50 by 100 gives aspect 2 and axes 25 and 50.
        const double radius = double(roundHalfEven(std::max(dx, dy) / 2));
        const double aspect = dy / dx;
        const double rx = aspect <= 1 ? radius : radius / aspect;
        const double ry = aspect <= 1 ? radius * aspect : radius;
        p.drawEllipse((start_ + end_) / 2, rx, ry);
        break;
      }
      case Eraser:
        // Qt allows one active painter per image, and fillEraser opens its own.
        p.end();
        fillEraser();
        break;
      // Freehand dots are already on the canvas from the press and the moves.
      default:
        break;
    }
  }
  PicBack->shapeVisible = false;
  copyCanvasToSketch();
}

void frmPicVewP::canvasLeft() {
  PicBack->eraserVisible = false;
  PicBack->update();
}

// Run after each finished stroke, so that the preview and a later save match the canvas.
void frmPicVewP::copyCanvasToSketch() {
  reduceCanvasIntoSketch(canvas_, sketch_, zoomFactor());
  PicBack->update();
  showSketch();
}

// The opposite direction, used when a file has been loaded into the sketch.
void frmPicVewP::copySketchToCanvas() {
  enlargeSketchIntoCanvas(sketch_, canvas_, zoomFactor());
  PicBack->update();
}

void frmPicVewP::clearDrawing() {
  canvas_.fill(Qt::white);
  sketch_.fill(Qt::white);
  if (!loaded_.isNull()) {
    QPainter p(&sketch_);
    p.drawImage(0, 0, loaded_);
  }
  PicBack->update();
  showSketch();
}

// Writes the reduced sketch, not the canvas. Failures arrive in two ways, as a returned error text
// or as a thrown database error; both are shown and leave the dialog open with the drawing intact,
// so the user can try again.
void frmPicVewP::save() {
  try {
    const QString path = sketchFilePath(PrtPicName);
    if (const std::optional<platform::ErrorText> failure = writeSketchFile(sketch_, path)) {
      platform::showError(*failure, QString());
      return;
    }
  } catch (const db::Error& e) {
    platform::showError(e, QString());
    return;
  }
  HavSaveFile = -1;
}

void frmPicVewP::showSketch() {
  Picture2->setPixmap(sketch_.isNull() ? QPixmap() : QPixmap::fromImage(sketch_));
  // The two extra pixels each way leave room for the label's frame around the picture.
  Picture2->setMinimumSize(sketch_.size() + QSize(2, 2));
}

// Runs however the dialog is closed, so the options are kept even when the drawing was not saved.
// The two size boxes are stored as typed; load() turns them into numbers again.
void frmPicVewP::done(int result) {
  saveSetting("PICVZoom", DouTxt[kZoomBox]->text());
  saveSetting("PICVWidth", DouTxt[kWidthBox]->text());
  saveSetting("PICVColor", colourSettingText(penColour_.red(), penColour_.green(), penColour_.blue()));
  saveSetting("PICVShap", QString::number(tool_));
  int widthOption = 0;
  for (int i = 0; i < 6; ++i)
    if (Option2[size_t(i)]->isChecked()) widthOption = i;
  saveSetting("PICVDW", QString::number(widthOption));
  saveSetting("PICVDWcm", Combo1->currentText());
  QDialog::done(result);
}

}  // namespace ganu::dialogs
