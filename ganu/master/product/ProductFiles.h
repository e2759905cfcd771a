#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/desktop/Desktop.h"

// A product's picture and drawing file as the editor shows and opens them.

namespace ganu::product {

// The file of the product's picture in the chosen variant (0 the picture, 1 its thumbnail, 2 its sketch): with a
// stored picture, that file's variant in the picture folder (a full path of old data counts by its file name);
// without one, the picture folder's file of the product code. "" when there is none.
QString productPictureFile(const QString& stored, const QString& code, int variant);

// Programs start through the desktop layer's starter (by argument list, never through a shell); tests put a
// recorder in its place.
using platform::ProgramStarter;
inline ProgramStarter setProgramStarter(ProgramStarter starter) {
  return platform::setDesktopProgramStarter(std::move(starter));
}

// "開啟": starts the drawing program of the setting PaintProNa with the drawing file as its one argument (made
// absolute, so that no name is taken for an option), or with no argument when no file exists at that path. A
// setting that names no existing program gives "外掛程式開啟檔案不存在，請先設定。"; a failed start the error box.
void openDrawingFile(const QString& drawingFile);

}  // namespace ganu::product
