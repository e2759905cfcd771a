// tarvo2: the splitter-bar control library. It holds one control, the bar `Tarvo`, that a window places between two
// neighbouring children; the user drags it with the left button, the bar moves itself inside its container and
// raises `SplitterMove` with its new edges, and the host re-lays its neighbours in the handler.
//
// Units: the host's units are twips. The bar's place in its container (`Left`, `Top`, `Width`, `Height`), the mouse
// arguments X and Y (relative to the bar's top-left corner) and `MinMove` are in twips; the container's client
// rectangle is read in pixels and converted with the screen's twips per pixel (1440 / dots per inch, 15 at 96 dpi).
//
// Events are Qt signals whose arguments are references: a handler connected directly (the default within the
// user-interface thread) may change them, and a change of X or Y in `MouseDown` or `MouseMove` changes the grab
// point or the drag step that follows. Queued connections cannot carry them.
#pragma once

#include <QColor>
#include <QCursor>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <QtCore/qglobal.h>

class QPainter;
class QSettings;

#if defined(TARVO2_LIBRARY)
#define TARVO2_EXPORT Q_DECL_EXPORT
#else
#define TARVO2_EXPORT Q_DECL_IMPORT
#endif

namespace tarvo2 {

// The name by which a host creates the bar (see createControl).
inline constexpr const char* kTarvoName = "Tarvo2.Tarvo";

// Split style: the direction in which the bar may be dragged.
enum SS : int { SS_None = 0, SS_Vertical = 1, SS_Horizontal = 2, SS_Both = 3 };

// Border style: the edge the painter draws (see DrawBorder).
enum BS : int {
  BS_None = 0,
  BS_Sunken = 1,
  BS_Raised = 2,
  BS_DarkBottomRight = 3,
  BS_DarkTopLeft = 4,
  BS_DarkFrame3D = 5,
  BS_Frame3D = 6,
  BS_DeepSunken = 7,
  BS_DeepRaised = 8,
};

// Mouse pointer: the standard pointer shapes, and 99 for the picture in `MouseIcon`.
enum MP : int {
  MP_Default = 0,
  MP_Arrow = 1,
  MP_Cross = 2,
  MP_IBeam = 3,
  MP_Icon = 4,
  MP_Size = 5,
  MP_SizeNESW = 6,
  MP_SizeNS = 7,
  MP_SizeNWSE = 8,
  MP_SizeEW = 9,
  MP_UpArrow = 10,
  MP_Hourglass = 11,
  MP_NoDrop = 12,
  MP_ArrowHourglass = 13,
  MP_ArrowQuestion = 14,
  MP_SizeAll = 15,
  MP_Custom = 99,
};

// Point selector of GetPoint.
enum GP : int { GP_Left = 1, GP_Top = 2, GP_Right = 3, GP_Bottom = 4 };

// The two pointer pictures of the library: 103 for a vertical bar (arrowheads from left and right), 104 for a
// horizontal one (from above and below); 32 x 32 with the hot spot at (15, 15). Any other id gives no picture.
TARVO2_EXPORT QCursor LoadCursorResource(int id);

// Where a bar's persisted properties are kept. A value equal to its default is not kept, so that a stored layout
// holds only what differs from a new bar.
class TARVO2_EXPORT PropertyBag {
 public:
  virtual ~PropertyBag();
  // The stored value of name, or defaultValue when nothing is stored under it.
  virtual QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const = 0;
  // Keeps value under name; a value equal to defaultValue is not kept (what was stored under the name goes).
  virtual void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) = 0;
};

// A property bag over a map, which a host can store in its settings as one value.
class TARVO2_EXPORT MapPropertyBag : public PropertyBag {
 public:
  MapPropertyBag() = default;
  explicit MapPropertyBag(QVariantMap values) : values_(std::move(values)) {}
  QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const override;
  void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override;
  const QVariantMap& values() const { return values_; }

 private:
  QVariantMap values_;
};

// A property bag over a group of a settings store, such as the host window's stored layout.
class TARVO2_EXPORT SettingsPropertyBag : public PropertyBag {
 public:
  SettingsPropertyBag(QSettings& settings, QString group) : settings_(settings), group_(std::move(group)) {}
  QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const override;
  void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override;

 private:
  QString key(const QString& name) const { return group_ + QLatin1Char('/') + name; }
  QSettings& settings_;
  QString group_;
};

// Draws the edge of a border style over the rectangle (pixels, rounded to the nearest whole pixel, halves to even)
// with the colours of the palette: light and highlight on the top and left, shadow and dark shadow on the bottom and
// right, as the window system's edge drawing does. Styles 0 and 9 to 255 draw nothing.
TARVO2_EXPORT void DrawBorder(quint8 style, QPainter& painter, const QPalette& palette, float left, float top,
                              float right, float bottom);

// The splitter bar.
class TARVO2_EXPORT Tarvo : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
  Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
  Q_PROPERTY(bool DefaultPointer READ DefaultPointer WRITE setDefaultPointer)
  Q_PROPERTY(float MinMove READ MinMove WRITE setMinMove)
  Q_PROPERTY(QCursor MouseIcon READ MouseIcon WRITE setMouseIcon)
  Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
  Q_PROPERTY(int SplitStyle READ SplitStyle WRITE setSplitStyle)

 public:
  // A bar as the framework makes it, before InitProperties or ReadProperties: no border, no dragging, no pointer.
  explicit Tarvo(QWidget* container = nullptr);

  // Properties. A write outside the stored type's range (0 to 255 for the styles, 16 bits for the pointer) returns
  // false and keeps the stored value. Each successful write reports the property through PropertyChanged.
  QColor BackColor() const;
  void setBackColor(const QColor& color);
  int BorderStyle() const { return borderStyle_; }
  bool setBorderStyle(int style);
  bool DefaultPointer() const { return defaultPointer_; }
  void setDefaultPointer(bool on);
  float MinMove() const { return minMove_; }
  void setMinMove(float margin);
  // The custom pointer picture; a cursor without a pixmap means no picture.
  QCursor MouseIcon() const { return mouseIcon_; }
  void setMouseIcon(const QCursor& icon);
  int MousePointer() const { return mousePointer_; }
  bool setMousePointer(int pointer);
  int SplitStyle() const { return splitStyle_; }
  bool setSplitStyle(int style);

  // The extended properties a container keeps for the bar: its place in twips. Writing moves the widget to the
  // nearest pixel and keeps the exact value, so that a bar written at 7383 twips reads back 7383.
  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;
  void setLeft(float left);
  void setTop(float top);
  void setWidth(float width);
  void setHeight(float height);
  void Move(float left, float top);
  // The container's ambient background colour: the background of the widget that holds the bar.
  QColor AmbientBackColor() const;
  // Twips per pixel of the bar's screen, horizontally and vertically.
  double TwipsPerPixelX() const;
  double TwipsPerPixelY() const;

  // Methods.
  // Left, Top, Left + Width or Top + Height by Target (GP); any other target gives 0.
  float GetPoint(int& Target) const;
  // Shows which library this control comes from, in a box with only an OK button.
  void About();
  static QString AboutText();

  // Persistence: a new bar's values, and its values loaded from and saved to a property bag (defaults not kept).
  void InitProperties();
  // Returns false when a stored value lies outside its type's range (that value keeps its default).
  bool ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  // The grab point of the last press (twips) and the container's client rectangle read at that press (pixels).
  float GrabX() const { return grabX_; }
  float GrabY() const { return grabY_; }
  QRect DragBounds() const { return dragBounds_; }

 Q_SIGNALS:
  void Click();
  void DblClick();
  void MouseDown(short& Button, short& Shift, float& X, float& Y);
  void MouseMove(short& Button, short& Shift, float& X, float& Y);
  void MouseUp(short& Button, short& Shift, float& X, float& Y);
  // The bar's edges after a drag step, in twips; what a handler writes into them is ignored.
  void SplitterMove(float& lPoint, float& tPoint, float& rPoint, float& bPoint);
  // A persisted property was written, so that a designer saves the layout again.
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void SetPointer();
  void applyPointer();
  void dragStep(float x, float y);
  bool readClientRect();

  quint8 borderStyle_ = 0;
  quint8 splitStyle_ = 0;
  bool defaultPointer_ = false;
  float minMove_ = 0;
  qint16 mousePointer_ = 0;
  QCursor mouseIcon_;
  float grabX_ = 0;
  float grabY_ = 0;
  QRect dragBounds_;
  // The exact place in twips last written; the widget stands at the nearest pixel.
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// Creates a control of this library by its name (`Tarvo2.Tarvo`, compared without regard to case) inside the
// container: from a stored layout when one is given, else as a new control with its initial values. An unknown name
// gives nullptr. The container owns the control.
TARVO2_EXPORT QWidget* createControl(const QString& name, QWidget* container, const PropertyBag* stored = nullptr);

}  // namespace tarvo2
