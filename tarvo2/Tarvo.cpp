#include "tarvo2/Tarvo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <cmath>
#include <limits>
#include <optional>

namespace tarvo2 {

namespace {

// The default values of the persisted properties.
constexpr quint8 kDefaultBorderStyle = BS_Sunken;
constexpr quint8 kDefaultSplitStyle = SS_Vertical;
constexpr float kDefaultMinMove = 12;
constexpr qint16 kDefaultMousePointer = MP_Default;
constexpr bool kDefaultDefaultPointer = true;

// The pixel that a place in twips falls on.
int pixelOfTwips(float twips, double twipsPerPixel) {
  return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

bool fitsByte(int value) { return value >= 0 && value <= 255; }

bool fitsShort(int value) {
  return value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
}

bool hasPicture(const QCursor& cursor) { return !cursor.pixmap().isNull(); }

// The pointer shape of a standard pointer number; numbers outside the enumeration show the default pointer.
std::optional<Qt::CursorShape> standardShape(int pointer) {
  switch (pointer) {
    case MP_Arrow: return Qt::ArrowCursor;
    case MP_Cross: return Qt::CrossCursor;
    case MP_IBeam: return Qt::IBeamCursor;
    case MP_Icon: return Qt::ArrowCursor;
    case MP_Size: return Qt::SizeAllCursor;
    case MP_SizeNESW: return Qt::SizeBDiagCursor;
    case MP_SizeNS: return Qt::SizeVerCursor;
    case MP_SizeNWSE: return Qt::SizeFDiagCursor;
    case MP_SizeEW: return Qt::SizeHorCursor;
    case MP_UpArrow: return Qt::UpArrowCursor;
    case MP_Hourglass: return Qt::WaitCursor;
    case MP_NoDrop: return Qt::ForbiddenCursor;
    case MP_ArrowHourglass: return Qt::BusyCursor;
    case MP_ArrowQuestion: return Qt::WhatsThisCursor;
    case MP_SizeAll: return Qt::SizeAllCursor;
    default: return std::nullopt;
  }
}

// The mouse arguments of an event: the button bits (1 left, 2 right, 4 middle), the shift bits (1 Shift, 2 Ctrl,
// 4 Alt) and the place in twips relative to the bar's corner.
struct MouseArgs {
  short button;
  short shift;
  float x;
  float y;
};

short shiftBits(Qt::KeyboardModifiers modifiers) {
  short bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= 1;
  if (modifiers & Qt::ControlModifier) bits |= 2;
  if (modifiers & Qt::AltModifier) bits |= 4;
  return bits;
}

short buttonBits(Qt::MouseButtons buttons) {
  return static_cast<short>(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

}  // namespace

Tarvo::Tarvo(QWidget* container) : QWidget(container) {
  setAutoFillBackground(true);
  // Every pointer move over the bar raises MouseMove, not only those with a button held.
  setMouseTracking(true);
}

// --- Properties ---

QColor Tarvo::BackColor() const { return palette().color(backgroundRole()); }

void Tarvo::setBackColor(const QColor& color) {
  QPalette surface = palette();
  surface.setColor(backgroundRole(), color);
  setPalette(surface);
  Q_EMIT PropertyChanged(QStringLiteral("BackColor"));
  update();
}

bool Tarvo::setBorderStyle(int style) {
  if (!fitsByte(style)) return false;
  borderStyle_ = static_cast<quint8>(style);
  Q_EMIT PropertyChanged(QStringLiteral("BorderStyle"));
  update();
  return true;
}

void Tarvo::setDefaultPointer(bool on) {
  defaultPointer_ = on;
  Q_EMIT PropertyChanged(QStringLiteral("DefaultPointer"));
  SetPointer();
  update();
}

// Takes effect at the next drag step; the bar looks the same, so nothing is repainted.
void Tarvo::setMinMove(float margin) {
  minMove_ = margin;
  Q_EMIT PropertyChanged(QStringLiteral("MinMove"));
}

void Tarvo::setMouseIcon(const QCursor& icon) {
  mouseIcon_ = icon;
  applyPointer();
  Q_EMIT PropertyChanged(QStringLiteral("MouseIcon"));
}

bool Tarvo::setMousePointer(int pointer) {
  if (!fitsShort(pointer)) return false;
  mousePointer_ = static_cast<qint16>(pointer);
  applyPointer();
  Q_EMIT PropertyChanged(QStringLiteral("MousePointer"));
  update();
  return true;
}

bool Tarvo::setSplitStyle(int style) {
  if (!fitsByte(style)) return false;
  splitStyle_ = static_cast<quint8>(style);
  Q_EMIT PropertyChanged(QStringLiteral("SplitStyle"));
  SetPointer();
  update();
  return true;
}

// With the default pointer on, a bar shows the pointer of its split style: the library's pictures for a vertical or
// horizontal bar, the four-way pointer for a free one, the default for one that does not move. Unknown styles leave
// the pointer alone.
void Tarvo::SetPointer() {
  if (!defaultPointer_) return;
  switch (splitStyle_) {
    case SS_None: mousePointer_ = MP_Default; break;
    case SS_Vertical:
      mousePointer_ = MP_Custom;
      mouseIcon_ = LoadCursorResource(103);
      break;
    case SS_Horizontal:
      mousePointer_ = MP_Custom;
      mouseIcon_ = LoadCursorResource(104);
      break;
    case SS_Both: mousePointer_ = MP_SizeAll; break;
    default: return;
  }
  applyPointer();
}

// Shows the pointer of MousePointer over the bar: a standard shape, the MouseIcon picture for 99 (the default
// pointer when there is no picture), else the default pointer.
void Tarvo::applyPointer() {
  if (mousePointer_ == MP_Custom && hasPicture(mouseIcon_)) {
    setCursor(mouseIcon_);
  } else if (const auto shape = standardShape(mousePointer_)) {
    setCursor(*shape);
  } else {
    unsetCursor();
  }
}

// --- The container's extended properties ---

double Tarvo::TwipsPerPixelX() const { return 1440.0 / logicalDpiX(); }
double Tarvo::TwipsPerPixelY() const { return 1440.0 / logicalDpiY(); }

// The exact value last written while the widget still stands on its pixel; when the widget was placed by other
// means, the value its pixel stands for.
float Tarvo::Left() const {
  const double tpp = TwipsPerPixelX();
  return pixelOfTwips(left_, tpp) == x() ? left_ : static_cast<float>(x() * tpp);
}

float Tarvo::Top() const {
  const double tpp = TwipsPerPixelY();
  return pixelOfTwips(top_, tpp) == y() ? top_ : static_cast<float>(y() * tpp);
}

float Tarvo::Width() const {
  const double tpp = TwipsPerPixelX();
  return pixelOfTwips(width_, tpp) == width() ? width_ : static_cast<float>(width() * tpp);
}

float Tarvo::Height() const {
  const double tpp = TwipsPerPixelY();
  return pixelOfTwips(height_, tpp) == height() ? height_ : static_cast<float>(height() * tpp);
}

void Tarvo::setLeft(float left) { Move(left, Top()); }
void Tarvo::setTop(float top) { Move(Left(), top); }

void Tarvo::Move(float left, float top) {
  left_ = left;
  top_ = top;
  move(pixelOfTwips(left, TwipsPerPixelX()), pixelOfTwips(top, TwipsPerPixelY()));
}

void Tarvo::setWidth(float width) {
  width_ = width;
  resize(pixelOfTwips(width, TwipsPerPixelX()), this->height());
}

void Tarvo::setHeight(float height) {
  height_ = height;
  resize(this->width(), pixelOfTwips(height, TwipsPerPixelY()));
}

QColor Tarvo::AmbientBackColor() const {
  const QWidget* container = parentWidget();
  return container ? container->palette().color(container->backgroundRole())
                   : QApplication::palette().color(QPalette::Window);
}

// --- Methods ---

float Tarvo::GetPoint(int& Target) const {
  switch (Target) {
    case GP_Left: return Left();
    case GP_Top: return Top();
    case GP_Right: return Left() + Width();
    case GP_Bottom: return Top() + Height();
    default: return 0;
  }
}

QString Tarvo::AboutText() {
  return QStringLiteral("Tarvo2 分隔列元件 2.0：可拖曳的分隔列，讓視窗調整兩側控制項的大小。");
}

void Tarvo::About() {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About..."), AboutText(), QMessageBox::Ok, this);
  box.exec();
}

// --- Persistence ---

void Tarvo::InitProperties() {
  borderStyle_ = kDefaultBorderStyle;
  defaultPointer_ = kDefaultDefaultPointer;
  minMove_ = kDefaultMinMove;
  splitStyle_ = kDefaultSplitStyle;
  SetPointer();
  update();
}

bool Tarvo::ReadProperties(const PropertyBag& bag) {
  bool valid = true;
  auto readInt = [&](const char* name, int defaultValue, bool (*fits)(int)) {
    bool isNumber = false;
    const int value = bag.ReadProperty(QLatin1String(name), defaultValue).toInt(&isNumber);
    if (isNumber && fits(value)) return value;
    valid = false;
    return defaultValue;
  };
  borderStyle_ = static_cast<quint8>(readInt("BorderStyle", kDefaultBorderStyle, fitsByte));
  splitStyle_ = static_cast<quint8>(readInt("SplitStyle", kDefaultSplitStyle, fitsByte));
  const QVariant backColor = bag.ReadProperty(QStringLiteral("BackColor"), QVariant());
  if (backColor.isValid()) {
    QPalette surface = palette();
    surface.setColor(backgroundRole(), QColor::fromRgb(static_cast<QRgb>(backColor.toUInt()) | 0xff000000u));
    setPalette(surface);
  }
  mouseIcon_ = bag.ReadProperty(QStringLiteral("MouseIcon"), QVariant::fromValue(QCursor())).value<QCursor>();
  mousePointer_ = static_cast<qint16>(readInt("MousePointer", kDefaultMousePointer, fitsShort));
  defaultPointer_ = bag.ReadProperty(QStringLiteral("DefaultPointer"), kDefaultDefaultPointer).toBool();
  bool isNumber = false;
  minMove_ = bag.ReadProperty(QStringLiteral("MinMove"), kDefaultMinMove).toFloat(&isNumber);
  if (!isNumber) {
    minMove_ = kDefaultMinMove;
    valid = false;
  }
  // The stored pointer and picture apply as stored.
  applyPointer();
  update();
  return valid;
}

void Tarvo::WriteProperties(PropertyBag& bag) const {
  bag.WriteProperty(QStringLiteral("BorderStyle"), QVariant::fromValue(borderStyle_),
                    QVariant::fromValue(kDefaultBorderStyle));
  bag.WriteProperty(QStringLiteral("SplitStyle"), QVariant::fromValue(splitStyle_),
                    QVariant::fromValue(kDefaultSplitStyle));
  // Colours are kept as 32-bit red-green-blue numbers.
  auto colourNumber = [](const QColor& color) { return static_cast<qint32>(color.rgb() & 0xffffffu); };
  bag.WriteProperty(QStringLiteral("BackColor"), colourNumber(BackColor()), colourNumber(AmbientBackColor()));
  if (hasPicture(mouseIcon_)) {
    bag.WriteProperty(QStringLiteral("MouseIcon"), QVariant::fromValue(mouseIcon_), QVariant());
  } else {
    bag.WriteProperty(QStringLiteral("MouseIcon"), QVariant(), QVariant());
  }
  bag.WriteProperty(QStringLiteral("MousePointer"), QVariant::fromValue(mousePointer_),
                    QVariant::fromValue(kDefaultMousePointer));
  bag.WriteProperty(QStringLiteral("DefaultPointer"), defaultPointer_, kDefaultDefaultPointer);
  bag.WriteProperty(QStringLiteral("MinMove"), minMove_, kDefaultMinMove);
}

// --- Painting ---

void Tarvo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawBorder(borderStyle_, painter, palette(), 0, 0, static_cast<float>(width()), static_cast<float>(height()));
}

// --- Mouse and drag ---

namespace {

MouseArgs mouseArgs(const QMouseEvent& event, Qt::MouseButtons buttons, double twipsX, double twipsY) {
  return {buttonBits(buttons), shiftBits(event.modifiers()), static_cast<float>(event.position().x() * twipsX),
          static_cast<float>(event.position().y() * twipsY)};
}

}  // namespace

void Tarvo::mousePressEvent(QMouseEvent* event) {
  MouseArgs args = mouseArgs(*event, event->button(), TwipsPerPixelX(), TwipsPerPixelY());
  const QPointer<Tarvo> self(this);
  Q_EMIT MouseDown(args.button, args.shift, args.x, args.y);
  if (!self) return;
  // The grab point as the handler left it.
  grabX_ = args.x;
  grabY_ = args.y;
  readClientRect();
}

// The container's client rectangle at the press bounds the whole drag; a container resized while the button is
// held keeps the bounds of the press. Without a container there is nothing to read and the old bounds stay.
bool Tarvo::readClientRect() {
  const QWidget* container = parentWidget();
  if (!container) return false;
  dragBounds_ = container->rect();
  return true;
}

void Tarvo::mouseMoveEvent(QMouseEvent* event) {
  MouseArgs args = mouseArgs(*event, event->buttons(), TwipsPerPixelX(), TwipsPerPixelY());
  const QPointer<Tarvo> self(this);
  Q_EMIT MouseMove(args.button, args.shift, args.x, args.y);
  // Only the left button alone drags.
  if (!self || args.button != 1) return;
  dragStep(args.x, args.y);
}

// One drag step: the bar moves so that the grab point stays under the pointer, keeping MinMove free at the
// container's near edge and at its far edge (the far-side limit wins when the container is too narrow for both), and
// reports its new edges. The event loop runs before and after the move, so that the neighbours repaint during a drag;
// a host that closes the bar meanwhile ends the step.
void Tarvo::dragStep(float x, float y) {
  const QPointer<Tarvo> self(this);
  QCoreApplication::processEvents();
  if (!self) return;
  if (!parentWidget()) return;  // no container to move in
  switch (splitStyle_) {
    case SS_Vertical: {
      float newLeft = Left() + x - grabX_;
      if (newLeft < minMove_) newLeft = minMove_;
      const float limit = static_cast<float>((dragBounds_.x() + dragBounds_.width()) * TwipsPerPixelX());
      if (newLeft + Width() + minMove_ > limit) newLeft = limit - Width() - minMove_;
      setLeft(newLeft);
      break;
    }
    case SS_Horizontal: {
      float newTop = Top() + y - grabY_;
      if (newTop < minMove_) newTop = minMove_;
      const float limit = static_cast<float>((dragBounds_.y() + dragBounds_.height()) * TwipsPerPixelY());
      if (newTop + Height() + minMove_ > limit) newTop = limit - Height() - minMove_;
      setTop(newTop);
      break;
    }
    case SS_Both: Move(Left() + x - grabX_, Top() + y - grabY_); break;
    default: break;  // the bar does not move
  }
  QCoreApplication::processEvents();
  if (!self) return;
  float lPoint = Left();
  float tPoint = Top();
  float rPoint = Left() + Width();
  float bPoint = Top() + Height();
  Q_EMIT SplitterMove(lPoint, tPoint, rPoint, bPoint);
}

void Tarvo::mouseReleaseEvent(QMouseEvent* event) {
  MouseArgs args = mouseArgs(*event, event->button(), TwipsPerPixelX(), TwipsPerPixelY());
  const QPointer<Tarvo> self(this);
  Q_EMIT MouseUp(args.button, args.shift, args.x, args.y);
  if (self && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT Click();
}

// The second press of a double click raises DblClick alone: it takes no new grab point.
void Tarvo::mouseDoubleClickEvent(QMouseEvent*) { Q_EMIT DblClick(); }

// --- Property bags ---

PropertyBag::~PropertyBag() = default;

QVariant MapPropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
  return values_.value(name, defaultValue);
}

void MapPropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
  if (!value.isValid() || (defaultValue.isValid() && value == defaultValue)) {
    values_.remove(name);
  } else {
    values_.insert(name, value);
  }
}

QVariant SettingsPropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
  return settings_.value(key(name), defaultValue);
}

void SettingsPropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
  if (!value.isValid() || (defaultValue.isValid() && value == defaultValue)) {
    settings_.remove(key(name));
  } else {
    settings_.setValue(key(name), value);
  }
}

// --- Creation by name ---

QWidget* createControl(const QString& name, QWidget* container, const PropertyBag* stored) {
  if (name.compare(QLatin1String(kTarvoName), Qt::CaseInsensitive) != 0) return nullptr;
  auto* bar = new Tarvo(container);
  if (stored) {
    bar->ReadProperties(*stored);
  } else {
    bar->InitProperties();
  }
  return bar;
}

}  // namespace tarvo2
