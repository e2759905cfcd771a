/*
 * Works out the sizes of a sketch and its enlarged canvas, copies pixels between the two, and
 * handles the sketch file and the colour setting. When the canvas is exactly factor times the
 * sketch, enlarging and then reducing gives the same pixels back.
 */
#include "ganu/dialogs/SketchFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

#include "ganu/core/DataFolder.h"
#include "ganu/core/FileErrors.h"
#include "ganu/core/Session.h"
#include "platform/text/Numbers.h"

namespace ganu::dialogs {

namespace {

constexpr int kLargestSide = 32767;  // the largest bitmap side the drawing functions take

constexpr int kLargestCanvasSide = 4096;  // a canvas of at most 64 MB, whatever zoom is typed

// Clamps while the value is still 64 bits wide, so a huge product cannot overflow int; negative
// sizes become 0.
int side(long long pixels, int largest = kLargestSide) { return int(std::clamp<long long>(pixels, 0, largest)); }

// Carries the number and text of a refused colour setting through the throw, so that colourFailure
// can return them unchanged.
class ColourError : public std::invalid_argument {
 public:
  ColourError(int number, const QString& description)
      : std::invalid_argument(description.toStdString()), failure{number, description} {}
  platform::ErrorText failure;
};

}  // namespace

QString sketchFilePath(const QString& productCode) {
  requirePlainName(productCode);
  const QString name = productCode + session().gPicSufB + QStringLiteral(".Gif");
  // The second check covers the suffix as well, which comes from the session. The folder is joined
  // without a separator, so gPicDir must end with one.
  requirePlainName(name);
  return session().gPicDir + name;
}

SketchSizes sketchSizes(int rowHeight, double zoom, double width) {
  SketchSizes s;
  // The divisions drop the remainder. A width of 2800 at zoom 2 gives a canvas 5600 / 14 = 400
  // pixels wide and a sketch of 200.
  s.canvas = QSize(side(roundHalfEven(width * zoom) / 14, kLargestCanvasSide),
                   side(roundHalfEven(rowHeight * zoom) / 15, kLargestCanvasSide));
  s.sketch = QSize(side(roundHalfEven(width) / 14), side(rowHeight / 14));
  return s;
}

// Merges each block of canvas pixels into one sketch pixel with a bitwise AND, so a single black
// pixel blackens the whole block and thin lines survive. Colours mix the same way: pure red and
// pure blue give black. Sketch pixels beyond the mapped area keep their content.
void reduceCanvasIntoSketch(const QImage& canvas, QImage& sketch, int factor) {
  if (factor < 1 || canvas.isNull() || sketch.isNull()) return;
  const int cw = canvas.width(), ch = canvas.height();
  const int dw = std::min(cw / factor, sketch.width()), dh = std::min(ch / factor, sketch.height());
  if (dw <= 0 || dh <= 0) return;
  const QImage source = canvas.convertToFormat(QImage::Format_RGB32);
  // All bits set is white and leaves the first AND unchanged.
  std::vector<QRgb> merged(size_t(dw) * size_t(dh), 0xFFFFFFFFu);
  const int targetW = cw / factor, targetH = ch / factor;  // the whole canvas maps onto this area
  for (int y = 0; y < ch; ++y) {
    // Scaling spreads a remainder over the blocks: 10 rows at factor 4 give 2 target rows of 5
    // each. The 64-bit product cannot overflow.
    const int ty = int(qint64(y) * targetH / ch);
    if (ty >= dh) continue;
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < cw; ++x) {
      const int tx = int(qint64(x) * targetW / cw);
      if (tx >= dw) continue;
      merged[size_t(ty) * size_t(dw) + size_t(tx)] &= line[x];
    }
  }
  // The loop below writes 32-bit pixels directly, so the sketch must have that format first.
  if (sketch.format() != QImage::Format_RGB32) sketch = sketch.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < dh; ++y) {
    auto* line = reinterpret_cast<QRgb*>(sketch.scanLine(y));
    for (int x = 0; x < dw; ++x) line[x] = merged[size_t(y) * size_t(dw) + size_t(x)] | 0xFF000000u;
  }
}

void enlargeSketchIntoCanvas(const QImage& sketch, QImage& canvas, int factor) {
  if (factor < 1 || sketch.isNull() || canvas.isNull()) return;
  const QImage source = sketch.convertToFormat(QImage::Format_RGB32);
  if (canvas.format() != QImage::Format_RGB32) canvas = canvas.convertToFormat(QImage::Format_RGB32);
  // Bounded by the canvas and by the enlarged sketch, so that x / factor stays inside the source
  // row. Canvas pixels beyond it are left as they are.
  const int w = std::min(canvas.width(), int(std::min<qint64>(qint64(source.width()) * factor, kLargestSide)));
  const int h = std::min(canvas.height(), int(std::min<qint64>(qint64(source.height()) * factor, kLargestSide)));
  for (int y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
    auto* to = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    // At factor 3 the pixels 0 to 2 take sketch pixel 0, and 3 to 5 take pixel 1.
    for (int x = 0; x < w; ++x) to[x] = from[x / factor];
  }
}

std::array<double, 3> readColourSetting(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  // More than three parts are accepted, because the trailing comma that colourSettingText writes
  // yields a fourth, empty one.
  if (parts.size() < 3) throw ColourError(9, QStringLiteral("陣列索引超出範圍"));
  std::array<double, 3> rgb{};
  for (int i = 0; i < 3; ++i) {
    rgb[size_t(i)] = text::readNumber(parts[i]);
    // Only the range check uses the rounded value: 255.4 passes and is returned as 255.4, while
    // 255.5 rounds to 256 and is refused.
    const long long rounded = roundHalfEven(rgb[size_t(i)]);
    if (rounded < 0 || rounded > 255) throw ColourError(380, QStringLiteral("不正確的屬性值"));
  }
  return rgb;
}

platform::ErrorText colourFailure(const std::exception& e) {
  if (const auto* colour = dynamic_cast<const ColourError*>(&e)) return colour->failure;
  return platform::errorText(e);
}

QString colourSettingText(int red, int green, int blue) {
  return QStringLiteral("%1,%2,%3,").arg(red).arg(green).arg(blue);
}

std::optional<platform::ErrorText> writeSketchFile(const QImage& sketch, const QString& path) {
  // The format is named explicitly because the device gives no file extension to derive it from.
  return writeWholeFile(path, [&](QIODevice& file) { return sketch.save(&file, "BMP"); });
}

}  // namespace ganu::dialogs
