#pragma once
#include <QColor>
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace ganu::dialogs {

class SketchCanvas;

// The sketch painter "簡圖形繪製 - <product>": the modal window in which the user draws a product's sketch, a small
// picture one grid row high that the document windows show in their line grids. The user draws with a line,
// rectangle, ellipse, freehand or eraser tool on an enlarged canvas; every stroke is reduced into the sketch at its
// real size, and "存  檔 (&S)" writes the sketch as a Windows bitmap named picture folder + product + sketch suffix
// + ".Gif", where the picture viewer and the document windows find it again.
//
// The caller sets FileName (the product's existing sketch, "" for none), PrtPicName (the product) and SetLhw (its
// grid's row height in twips), shows the painter modally, and reloads the line's sketch since HavSaveFile is -1.
// The tool, pen width, colour, fill, zoom and canvas width are kept in the settings between uses.
class frmPicVewP : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString FileName MEMBER FileName)
  Q_PROPERTY(QString PrtPicName MEMBER PrtPicName)
  Q_PROPERTY(qint16 SetLhw MEMBER SetLhw)
  Q_PROPERTY(qint16 HavSaveFile MEMBER HavSaveFile)

 public:
  explicit frmPicVewP(QWidget* parent = nullptr);
  ~frmPicVewP() override;

  QString FileName;        // the product's existing sketch file, loaded at opening; "" = none
  QString PrtPicName;      // the product: the caption's suffix and the saved file's base name
  qint16 SetLhw = 0;       // the caller's grid row height in twips: the sketch's height
  qint16 HavSaveFile = 0;  // -1 once the painter has been open: the caller reloads the line's sketch

  // The colour dialog of a double-click on the swatch; no value when the user cancels. Replaceable (tests).
  static std::function<std::optional<QColor>(QWidget* parent, const QColor& current)> chooseColour;

  // The drawing state, for the caller's tests and the preview.
  const QImage& sketch() const { return sketch_; }
  const QImage& canvas() const { return canvas_; }
  QColor penColour() const { return penColour_; }
  int penWidth() const { return penWidth_; }

  // Mouse actions on the canvas, in canvas pixels (the canvas widget forwards its mouse events here).
  void canvasPress(Qt::MouseButton button, const QPointF& at);
  void canvasMove(Qt::MouseButtons buttons, const QPointF& at);
  void canvasRelease(Qt::MouseButton button, const QPointF& at);
  void canvasLeft();

  QPushButton* Command1;  // save
  QPushButton* Command3;  // clear
  QPushButton* Command4;  // exit
  std::array<QRadioButton*, 5> Option1;  // line, rectangle, ellipse, freehand, eraser
  QCheckBox* Check1;                     // filled rectangles
  std::array<QRadioButton*, 6> Option2;  // pen width 1 to 5, or the list
  QComboBox* Combo1;
  std::array<QScrollBar*, 3> HScroll2;   // red, green, blue
  std::array<QLineEdit*, 3> Text1;
  QLabel* Label1;                        // the colour swatch
  std::array<QLineEdit*, 2> DouTxt;      // zoom factor, canvas width setting (twips), by SizeBox
  enum SizeBox { kZoomBox, kWidthBox };
  std::array<QToolButton*, 2> UpDownUp;
  std::array<QToolButton*, 2> UpDownDown;
  QLabel* Picture2;                      // the sketch preview
  SketchCanvas* PicBack;                 // the canvas

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void sizeCanvas();
  void penFromOptions();
  void barMoved(int index);
  void colourTyped(int index);
  void penFromBoxes();
  void pickColour();
  void stepBox(int index, int step);
  void copyCanvasToSketch();
  void copySketchToCanvas();
  void clearDrawing();
  void save();
  void showSketch();
  int zoomFactor() const;  // the zoom box rounded; what the copies use
  void fillEraser();

  QImage sketch_;
  QImage canvas_;
  QImage loaded_;  // the sketch file loaded at opening: the sketch's background
  QColor penColour_ = Qt::black;
  int penWidth_ = 1;
  int tool_ = 0;
  QPointF start_, end_;
  bool pressed_ = false;
  bool opening_ = false;
};

}  // namespace ganu::dialogs
