#pragma once
#include <QString>
#include <optional>

// The picture files of products: the main picture, its thumbnail (縮圖) and its sketch (簡圖).
//
// Every picture lies in the picture folder gPicDir, which is put in front of a file name exactly as stored (so it
// ends with "/"). A product's stored picture 圖檔 is the file name of its main picture in that folder; the
// thumbnail and the sketch lie beside it under the same name with the two-character suffix gPicSufA or gPicSufB
// before the extension. A product without a stored picture has its pictures under its code: code + suffix +
// ".gif", ".jpg" or ".bmp", tried in that order.
//
// Product codes and stored picture names become file names, so they must be plain names: a separator, "..", a
// drive or a root opens nothing and is reported. File names are matched without regard to case (a sketch saved
// as "P001_B.Gif" is found as ".gif"); the picture folder is taken as it stands.
//
// Variant numbers: 0 the main picture, 1 the thumbnail, 2 the sketch.

namespace ganu {

// The first existing file of gPicDir + code + the variant's suffix + ".gif", ".jpg", ".bmp"; "" when none
// exists or the variant is not 0 to 2. A code that is not a plain name shows the error ("number description",
// titled "錯誤") and gives "".
QString FindProductPicture(const QString& code, int variant);

// For a stored picture name: variant 0 the picture itself, 1 and 2 the file beside it with the base name, the
// suffix, "." and the picture's own extension; "" for any other variant and for a file that does not exist. A
// name that is not plain shows the error box and gives "".
QString PictureVariantPath(const QString& picture, int variant);

// The product's sketch: beside its stored picture when it has one (no further search when that file is
// missing), else the first of gPicDir + code + gPicSufB + ".gif", ".jpg", ".bmp"; "" when the file does not
// exist. A database error or a name that is not plain shows the error box and gives "".
QString GetProductPicturePath(const QString& code);

// The first existing file of gPicDir + base + ".gif", ".jpg", ".bmp", or "". `base` is a file name without
// extension in the picture folder (a code, or a code and a suffix). With flag 1, `base` is a stored picture name
// instead, and the file name sought is its base name (without extension) followed by `suffix`. A name that is not
// plain throws db::Error(52); nothing is caught here.
QString ProbePictureFile(const QString& base, const QString& suffix, int flag);

// The file filter of the picture choosers: every picture format the program reads, then each on its own.
QString pictureFileFilter();

// Keeps a picture that a user chose for a record in the picture folder, shared by every workstation: a file that
// is not a readable picture is refused before anything is copied (the reader's description, titled "無法載入圖檔",
// exclamation icon); otherwise it is copied into gPicDir, where a file of the same name is replaced only when the
// user agrees. Gives the plain name to store, or nothing when refused, declined or the copy failed (shown).
std::optional<QString> keepPictureFile(const QString& chosenPath);

}  // namespace ganu
