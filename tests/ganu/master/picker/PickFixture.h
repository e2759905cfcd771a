#pragma once
#include <QStringList>
#include <memory>

#include "ganu/master/picker/HandOver.h"
#include "ganu/master/picker/PickTargets.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::picker::test {

// A session over the delivered databases with the quantity and price formats, a specification mark, a row height
// for new lines and three products in the master data: 螺絲 (a foreign name and two detail lines), 墊片 (neither)
// and 螺栓 with its variant M6.
class PickTest : public ganu::test::DataFolderTest {
 protected:
  static constexpr int kRowHeight = 420;
  static inline const QString kMark = QStringLiteral("＊");
  static inline const QString kOld = QStringLiteral("舊");

  PickTest();

  // Puts the picks of two products and one variant into the pick list.
  void pickTwoProductsAndVariant();
  // Puts one pick into entry `entry` of the pick list (gPickCnt is set by the caller).
  void setPick(int entry, const QStringList& fields);

  // A line grid of `cols` columns with a caption row and `lines` lines whose every cell reads kOld, current row 1.
  std::unique_ptr<grid::FlexGrid> oldLines(int lines, int cols = 12);
  static QStringList rowTexts(const grid::FlexGrid& g, int row);
  // The captions of the export documents' line grid in row 0 (columns 1 to 10: 項目 to 備註).
  static void putExportCaptions(grid::FlexGrid& g);
};

}  // namespace ganu::picker::test
