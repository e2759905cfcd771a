#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

#include "ganu/dialogs/DialogSupport.h"
#include "platform/errors/ErrorText.h"

// What the sketch painter computes without a window: the sketch file's name, the sizes of the sketch and of its
// enlarged canvas, the copies between the two, the stored pen colour, and writing the file.

namespace ganu::dialogs {

// The sketch file of a product: picture folder + code + sketch suffix + ".Gif" (the content is a Windows bitmap;
// readers decode pictures by content). Throws db::Error(52) when the code with its suffix is not a plain file name.
QString sketchFilePath(const QString& productCode);

// The sketch is the picture at its real size, one grid row high: height = rowHeight \ 14, width = round(width) \ 14
// pixels. The canvas is the sketch enlarged by the zoom factor: height = round(rowHeight x zoom) \ 15, width =
// round(width x zoom) \ 14 (rowHeight and width in twips; round takes a half to even). Any number typed in the
// zoom or width box gives a usable size: sides are 0 to 32767 pixels, and the canvas's at most 4096, so that a
// zoom of a thousand (or four hundred nines) never asks for gigabytes.
struct SketchSizes {
  QSize canvas;
  QSize sketch;
};
SketchSizes sketchSizes(int rowHeight, double zoom, double width);

// Reduces the whole canvas into the sketch's top-left area of (canvas width / factor) x (canvas height / factor)
// pixels; the pixels that fall together are combined by a bitwise AND of their colours, so that dark strokes
// survive the reduction. A factor below 1 copies nothing.
void reduceCanvasIntoSketch(const QImage& canvas, QImage& sketch, int factor);
// Enlarges the whole sketch `factor` times (each pixel repeated) into the canvas's top-left corner.
void enlargeSketchIntoCanvas(const QImage& sketch, QImage& canvas, int factor);

// The stored pen colour "r,g,b," (the final comma optional): the number at the start of each value. Throws
// std::invalid_argument for fewer than three values or a value whose rounded number lies outside 0 to 255; the
// failure's number and description are in colourFailure().
std::array<double, 3> readColourSetting(const QString& text);
platform::ErrorText colourFailure(const std::exception& e);
// "r,g,b," as the setting stores it.
QString colourSettingText(int red, int green, int blue);

// Writes the sketch as a Windows bitmap, replacing the file only once the new one is whole. The failure's number
// and description, or none when written.
std::optional<platform::ErrorText> writeSketchFile(const QImage& sketch, const QString& path);

}  // namespace ganu::dialogs
