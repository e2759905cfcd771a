#pragma once
#include <QImage>
#include <QString>
#include <array>
#include <optional>

// What the product picture viewers compute without a window: which picture files a product has, reading a
// picture by its content, and the zoom and placement arithmetic. Sizes of the zoom are in twips.

namespace ganu::dialogs {

// The three pictures of a product: 0 the main picture, 1 the thumbnail, 2 the sketch ("" = not found), and the
// one shown first (-1 when none was found).
struct ProductPictures {
  std::array<QString, 3> paths;
  int chosen = -1;
  bool available(int variant) const { return !paths[size_t(variant)].isEmpty(); }
};

// The viewer's file search. With a stored picture (產品.圖檔) whose file exists, that file is the main picture
// and the thumbnail and sketch are sought beside it; every variant still missing is then sought in the picture
// folder under the product code. Extensions ".gif", ".jpg", ".bmp" in that order, names matched without regard to
// case. The first variant found is chosen. An empty code finds nothing. Throws db::Error when the product cannot
// be read or a code or suffix is not a plain file name.
ProductPictures findProductPictures(const QString& productCode);

// A picture file decoded by its content, whatever its extension says (a sketch is a bitmap under ".Gif"); the
// null image when the file cannot be read or its format is not one Qt reads.
QImage readPictureFile(const QString& path);

// The zoomed size of a picture of natural size nw x nh: W real, H rounded to an integer (a half to even).
struct ZoomSize {
  double width = 0;
  int height = 0;
};
ZoomSize zoomTo(double nw, double nh, double percent);
// The largest size of the picture's proportions that fits the area (small pictures are enlarged as well).
ZoomSize fitInto(double areaWidth, double areaHeight, double nw, double nh);

// The percentage an answer of the "自訂" input box asks for: its leading number rounded (a half to even); none
// (after Cancel), an empty or non-numeric answer count as 0. No value when it lies outside 10 to 700.
std::optional<int> customZoomPercent(const std::optional<QString>& answer);

// Where the zoomed picture (w x h) lies in a picture area (vw x vh), all in pixels: centred along an axis where it
// fits, at 0 with an enabled scroll bar where it does not. A bar's range is the overflow along its axis; the bar's
// value v moves the picture to -v.
struct PicturePlacement {
  int left = 0;
  int top = 0;
  bool horizontalBar = false;
  bool verticalBar = false;
  int horizontalRange = 0;
  int verticalRange = 0;
};
PicturePlacement placePicture(int vw, int vh, int w, int h);

}  // namespace ganu::dialogs
