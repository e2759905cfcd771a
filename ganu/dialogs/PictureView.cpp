/*
 * Finds the picture files of a product and does the zoom and placement arithmetic for the viewers.
 * The arithmetic functions keep no state: zoomTo and fitInto give a size in twips, and
 * placePicture takes the size after its conversion to pixels.
 */
#include "ganu/dialogs/PictureView.h"

#include <QImageReader>
#include <algorithm>

#include "ganu/core/DataFolder.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Pictures.h"
#include "ganu/core/Session.h"
#include "ganu/dialogs/DialogSupport.h"
#include "platform/text/Numbers.h"

namespace ganu::dialogs {

ProductPictures findProductPictures(const QString& productCode) {
  ProductPictures found;
  if (productCode.isEmpty()) return found;
  requirePlainName(productCode);  // a code that is not a file name is reported once, and nothing is sought

  const QString stored = NzStr(openConnection(&Session::gConnMaster)
                                   .scalar(QStringLiteral("SELECT 圖檔 FROM 產品 WHERE 編號 = ?"), {productCode}));
  if (!stored.isEmpty()) {
    const QString main = PictureVariantPath(stored, 0);  // "" when the file is missing
    if (!main.isEmpty()) {
      found.paths[0] = main;
      found.paths[1] = ProbePictureFile(stored, session().gPicSufA, 1);
      found.paths[2] = ProbePictureFile(stored, session().gPicSufB, 1);
    }
  }
  // Fills only the gaps, so a file found beside the stored picture wins over one named after the
  // product code.
  for (int variant = 0; variant < 3; ++variant) {
    if (!found.available(variant)) found.paths[size_t(variant)] = FindProductPicture(productCode, variant);
  }
  // Stops at the first hit: with only the sketch found, chosen becomes 2.
  for (int variant = 0; variant < 3 && found.chosen < 0; ++variant)
    if (found.available(variant)) found.chosen = variant;
  return found;
}

QImage readPictureFile(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

ZoomSize zoomTo(double nw, double nh, double percent) {
  // At 25 percent a height of 250 gives 62.5 and becomes 62, while a width of 250 stays 62.5.
  return {nw * percent / 100.0, roundHalfEven<int>(nh * percent / 100.0)};
}

ZoomSize fitInto(double areaWidth, double areaHeight, double nw, double nh) {
  // A missing picture has size 0; returning here avoids dividing by it.
  if (nw <= 0 || nh <= 0) return {};
  // The tighter axis decides: an area of 6000 x 3000 and a picture of 2000 x 1500 give ratios 3
  // and 2, so the result is 4000 x 3000.
  const double ratio = std::min(areaWidth / nw, areaHeight / nh);
  return {ratio * nw, roundHalfEven<int>(ratio * nh)};
}

std::optional<int> customZoomPercent(const std::optional<QString>& answer) {
  const long long percent = answer ? roundHalfEven(text::readNumber(*answer)) : 0;
  // The limits apply after rounding: 700.5 becomes 700 and passes, 700.6 becomes 701 and is
  // refused.
  if (percent < 10 || percent > 700) return std::nullopt;
  return int(percent);
}

PicturePlacement placePicture(int vw, int vh, int w, int h) {
  PicturePlacement p;
  // A picture exactly as large as the area gets no bar and lies at 0.
  p.horizontalBar = w > vw;
  p.verticalBar = h > vh;
  p.left = p.horizontalBar ? 0 : (vw - w) / 2;
  p.top = p.verticalBar ? 0 : (vh - h) / 2;
  p.horizontalRange = p.horizontalBar ? w - vw : 0;
  p.verticalRange = p.verticalBar ? h - vh : 0;
  return p;
}

}  // namespace ganu::dialogs
