/*
 * Finds product pictures in the shared picture folder and copies newly chosen ones into it. The
 * lookups build a file name from a code or a stored name, have it checked by requirePlainName
 * before it is joined to gPicDir, and end in existingFile, which ignores case. Three of them show
 * a db::Error and return an empty path, while ProbePictureFile lets it reach the caller. Folder
 * and suffixes are read from the session at each call.
 */
#include "ganu/core/FileErrors.h"
#include "ganu/core/Pictures.h"
#include "platform/errors/ErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <optional>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/services/Services.h"

namespace ganu {

namespace {

// The order is the search priority: with both a .gif and a .jpg under one base name, the .gif is
// found.
const QString kExtensions[] = {QStringLiteral(".gif"), QStringLiteral(".jpg"), QStringLiteral(".bmp")};

// The suffix of a variant: none for the main picture; no value for an unknown variant.
std::optional<QString> variantSuffix(int variant) {
  switch (variant) {
    case 0:
      return QString();
    case 1:
      return session().gPicSufA;
    case 2:
      return session().gPicSufB;
    default:
      return std::nullopt;
  }
}

// The path of a file name in the picture folder; the name must be plain.
QString inPictureFolder(const QString& fileName) {
  requirePlainName(fileName);
  return session().gPicDir + fileName;
}

// The path of an existing file whose name equals the path's file name without regard to case (the exact name
// first), or "".
QString existingFile(const QString& path) {
  // An exact match spares listing the folder.
  if (QFileInfo(path).isFile()) return path;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash < 0 ? QString() : path.left(slash + 1);
  // Without a slash the index is -1, so this starts at 0 and takes the whole path as the name.
  const QString name = path.mid(slash + 1);
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  // Hidden and system files are listed too, because the exact test above accepts them as well.
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + entry;
  }
  return {};
}

// The first existing file of `base` + ".gif", ".jpg", ".bmp".
QString probeExtensions(const QString& base) {
  for (const QString& ext : kExtensions) {
    const QString found = existingFile(base + ext);
    if (!found.isEmpty()) return found;
  }
  return {};
}

// A stored picture name split at its last ".": the base name and the extension (empty when there is none).
struct NameParts {
  QString base;
  QString extension;
};
NameParts splitName(const QString& name) {
  // Only the last dot splits: "a.b.jpg" gives "a.b" and "jpg".
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return {name, QString()};
  return {name.left(dot), name.mid(dot + 1)};
}

// With the suffix "_B", "P001.jpg" leads to "P001_B.jpg". The stored name is checked before it is
// split, and the finished name again in inPictureFolder.
QString besideStoredPicture(const QString& picture, const QString& suffix) {
  requirePlainName(picture);
  const NameParts parts = splitName(picture);
  return inPictureFolder(parts.base + suffix + QLatin1Char('.') + parts.extension);
}

}  // namespace

QString FindProductPicture(const QString& code, int variant) {
  const std::optional<QString> suffix = variantSuffix(variant);
  // Leaves before the name check, so an unknown variant gives "" without an error box even for a
  // bad code.
  if (!suffix) return {};
  try {
    // The bare code is checked as well, since a code such as ".." is no longer just that once a
    // suffix and extension follow it.
    requirePlainName(code);
    for (const QString& ext : kExtensions) {
      const QString found = existingFile(inPictureFolder(code + *suffix + ext));
      if (!found.isEmpty()) return found;
    }
    return {};
  } catch (const db::Error& e) {
    platform::showError(e);
    return {};
  }
}

QString PictureVariantPath(const QString& picture, int variant) {
  const std::optional<QString> suffix = variantSuffix(variant);
  if (!suffix) return {};
  try {
    // The main picture's name is used whole, without being split and put together again.
    const QString path = variant == 0 ? inPictureFolder(picture) : besideStoredPicture(picture, *suffix);
    return existingFile(path);
  } catch (const db::Error& e) {
    platform::showError(e);
    return {};
  }
}

QString GetProductPicturePath(const QString& code) {
  try {
    const QString picture = NzStr(openConnection(&Session::gConnMaster)
                                      .scalar(QStringLiteral("SELECT 圖檔 FROM 產品 WHERE 編號 = ?"), {code}));
    // The sketch must have the stored picture's extension here, while the search by code below
    // tries all three.
    if (!picture.isEmpty()) return existingFile(besideStoredPicture(picture, session().gPicSufB));
    requirePlainName(code);
    return probeExtensions(inPictureFolder(code + session().gPicSufB));
  } catch (const db::Error& e) {
    platform::showError(e);
    return {};
  }
}

QString ProbePictureFile(const QString& base, const QString& suffix, int flag) {
  QString name = base;
  // With flag 1, "P001.jpg" and the suffix "_A" give "P001_A"; with any other flag the suffix is
  // ignored.
  if (flag == 1) {
    requirePlainName(base);
    name = splitName(base).base + suffix;
  }
  requirePlainName(name);
  return probeExtensions(inPictureFolder(name));
}

QString pictureFileFilter() {
  // In Qt file dialogs ";;" separates the filters, and the patterns in brackets are separated by
  // spaces.
  return QStringLiteral(
      "所有圖檔 (*.bmp *.ico *.wmf *.jpg *.jpeg *.gif *.png);;點陣圖 (*.bmp);;圖示檔(*.ico);;中繼檔 (*.wmf);;"
      "jpeg檔 (*.jpg *.jpeg);;Gif檔 (*.gif);;png檔 (*.png);;所有檔案 (*)");
}

std::optional<QString> keepPictureFile(const QString& chosenPath) {
  // Read before copying: a file that is no picture must not land in the shared folder.
  QImageReader reader(chosenPath);
  // Decodes the image itself, so a picture extension on some other file is not enough to pass.
  if (reader.read().isNull()) {
    platform::prompter().message(reader.errorString(), QStringLiteral("無法載入圖檔"), platform::Icon::Warning);
    return std::nullopt;
  }
  const QString name = QFileInfo(chosenPath).fileName();
  const QString folder = session().gPicDir;
  const QString target = folder + name;
  // The chosen file may already lie in the picture folder. Without this return, agreeing to
  // replace it would remove the very file that is to be copied.
  if (QFileInfo(chosenPath).absoluteFilePath() == QFileInfo(target).absoluteFilePath()) return name;
  if (QFile::exists(target)) {
    if (platform::prompter().message(QStringLiteral("圖檔資料夾已有 ") + name + QStringLiteral(" ，確定要取代嗎？"),
                                     QStringLiteral("圖檔"), platform::Icon::Question,
                                     platform::Buttons::YesNo) != platform::Answer::Yes)
      return std::nullopt;
    // QFile::copy does not overwrite, so an existing target has to go first.
    QFile::remove(target);
  }
  // Creates the folder with its missing parents; an existing folder is left as it is.
  QDir().mkpath(folder);
  QFile source(chosenPath);
  if (!source.copy(target)) {
    platform::showError(fileErrorText(source, target), QStringLiteral(" "), QStringLiteral("錯誤"));
    return std::nullopt;
  }
  return name;
}

}  // namespace ganu
