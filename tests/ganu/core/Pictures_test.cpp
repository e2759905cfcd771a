/*
 * Looks up product pictures among small files written into a temporary picture folder, and checks
 * which path comes back or how a name is refused. The fixture points the session at that folder
 * and sets the two suffixes, tests then write files and stored picture names, and the lookups
 * combine the three. A picture that isn't there gives an empty path and no box, while a name that
 * would leave the folder is reported or thrown. The last test goes the other way and copies a
 * chosen file into the folder.
 */
#include <QDir>
#include <QFile>
#include <QImage>

#include "ganu/core/Pictures.h"
#include "ganu/core/SystemParameters.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

using test::DataFolderTest;

class PicturesTest : public DataFolderTest {
 protected:
  PicturesTest() {
    openDatabases();
    // The folder must exist before the first writePicture, since QImage::save creates no
    // directories.
    QDir().mkpath(tempPath(QStringLiteral("pics")));
    session.gPicDir = picDir();
    session.gPicSufA = QStringLiteral("_A");
    session.gPicSufB = QStringLiteral("_B");
  }

  // Ends in a slash, as the session's value does, so an expected path is this plus the file name.
  QString picDir() const { return tempPath(QStringLiteral("pics/")); }
  // A small picture file in the picture folder (or, with a path, anywhere below the test's folder).
  QString writePicture(const QString& name, const QString& folder = {}) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Folder and name are joined as they are, so a folder passed in has to bring its own trailing
    // slash.
    const QString path = (folder.isEmpty() ? picDir() : folder) + name;
    // The content is PNG whatever extension the name carries; the lookups here are told apart by
    // name alone.
    EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    return path;
  }
  void setStoredPicture(const QString& code, const QVariant& picture) {
    // REPLACE lets a test give the same product one stored picture after another, as the loop over
    // refused names does.
    session.gConnMaster->execute(QStringLiteral("INSERT OR REPLACE INTO 產品 (編號, 名稱, 圖檔) VALUES (?, ?, ?)"),
                                 {code, code, picture});
  }
  void expectRefused(const QString& value) {
    // A failed ASSERT leaves only this helper, not the calling test; it keeps last() from being
    // asked when no box was shown.
    ASSERT_FALSE(prompter->shown.empty()) << value.toStdString();
    EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
    EXPECT_EQ(prompter->last().text, QStringLiteral("52 名稱不可做為檔名或資料夾名稱：") + value);
    // Emptied so that the next check can't pass on this box.
    prompter->clear();
  }
};

TEST_F(PicturesTest, ExtensionsAreTriedInOrderAndNamesMatchWithoutRegardToCase) {
  writePicture(QStringLiteral("P001_A.jpg"));
  writePicture(QStringLiteral("P001_A.bmp"));
  writePicture(QStringLiteral("P001.bmp"));
  writePicture(QStringLiteral("P001_B.jpg"));
  writePicture(QStringLiteral("p001_b.Gif"));  // saved by the sketch painter
  // The order shows in pairs: jpg wins over bmp here, and gif wins over jpg for the _B picture
  // below.
  EXPECT_EQ(FindProductPicture(QStringLiteral("P001"), 1), picDir() + QStringLiteral("P001_A.jpg"));
  EXPECT_EQ(FindProductPicture(QStringLiteral("P001"), 0), picDir() + QStringLiteral("P001.bmp"));
  // The path comes back in the spelling of the file on disk, not in that of the code and suffix
  // asked for.
  EXPECT_EQ(FindProductPicture(QStringLiteral("P001"), 2), picDir() + QStringLiteral("p001_b.Gif"));
  EXPECT_EQ(FindProductPicture(QStringLiteral("P001"), 3), QString());
  EXPECT_EQ(FindProductPicture(QStringLiteral("P002"), 0), QString());
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PicturesTest, OneCharacterSuffixSettingIsPaddedWithABlank) {
  settings->save(QStringLiteral("Sys"), QStringLiteral("Pic_A"), QStringLiteral("S"));
  settings->save(QStringLiteral("Sys"), QStringLiteral("PicDir"), picDir());
  // The load replaces the _A set by the constructor, so both settings have to be saved before it.
  LoadSystemParameters();
  writePicture(QStringLiteral("P001S.gif"));
  // The suffix is now "S" plus a blank, so P001S.gif doesn't match although S was what was saved.
  EXPECT_EQ(FindProductPicture(QStringLiteral("P001"), 1), QString());
  writePicture(QStringLiteral("P001S .jpg"));
  EXPECT_EQ(FindProductPicture(QStringLiteral("P001"), 1), picDir() + QStringLiteral("P001S .jpg"));
}

TEST_F(PicturesTest, SketchLiesBesideTheStoredPictureOrUnderTheCode) {
  // Photo.JPG itself is never written: only its name is used, cut to Photo and given the suffix
  // _B.
  setStoredPicture(QStringLiteral("P001"), QStringLiteral("Photo.JPG"));
  writePicture(QStringLiteral("P001_B.gif"));  // under the code: not looked at for a product with a stored picture
  EXPECT_EQ(GetProductPicturePath(QStringLiteral("P001")), QString());
  writePicture(QStringLiteral("photo_b.jpg"));
  EXPECT_EQ(GetProductPicturePath(QStringLiteral("P001")), picDir() + QStringLiteral("photo_b.jpg"));

  // An empty stored name counts as none, so the search falls back to the code.
  setStoredPicture(QStringLiteral("P002"), QString());
  writePicture(QStringLiteral("P002_B.bmp"));
  EXPECT_EQ(GetProductPicturePath(QStringLiteral("P002")), picDir() + QStringLiteral("P002_B.bmp"));
  writePicture(QStringLiteral("P003_B.jpg"));  // a code that is not a product: its pictures are still found
  EXPECT_EQ(GetProductPicturePath(QStringLiteral("P003")), picDir() + QStringLiteral("P003_B.jpg"));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PicturesTest, VariantsBesideAStoredPicture) {
  writePicture(QStringLiteral("P001.jpg"));
  writePicture(QStringLiteral("P001_A.jpg"));
  writePicture(QStringLiteral("P001_A.bmp"));
  const QString stored = QStringLiteral("P001.jpg");
  EXPECT_EQ(PictureVariantPath(stored, 0), picDir() + QStringLiteral("P001.jpg"));
  EXPECT_EQ(PictureVariantPath(stored, 1), picDir() + QStringLiteral("P001_A.jpg"));  // the picture's own extension
  EXPECT_EQ(PictureVariantPath(stored, 2), QString());
  EXPECT_EQ(PictureVariantPath(stored, 3), QString());
  // Variant 0 is the stored name unchanged, yet it too is returned only if the file exists.
  EXPECT_EQ(PictureVariantPath(QStringLiteral("P009.jpg"), 0), QString());

  // The viewer's probe: beside the stored picture with a suffix, or under a code.
  EXPECT_EQ(ProbePictureFile(stored, QStringLiteral("_A"), 1), picDir() + QStringLiteral("P001_A.jpg"));
  // The stored extension doesn't bind the search: P001.gif with _A still finds P001_A.jpg.
  EXPECT_EQ(ProbePictureFile(QStringLiteral("P001.gif"), QStringLiteral("_A"), 1),
            picDir() + QStringLiteral("P001_A.jpg"));
  EXPECT_EQ(ProbePictureFile(stored, QStringLiteral("_B"), 1), QString());
  // With 0 as the last argument the first one is a code taken whole, and the suffix plays no part.
  EXPECT_EQ(ProbePictureFile(QStringLiteral("P001_A"), QStringLiteral("ignored"), 0),
            picDir() + QStringLiteral("P001_A.jpg"));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PicturesTest, NamesWithSeparatorsOrParentFolderOpenNothingAndSaySo) {
  // Files that the names would reach outside the picture folder.
  writePicture(QStringLiteral("P001_B.jpg"), tempPath());
  // Without the refusal, the code ../P001 with no suffix would find this file, so an empty result
  // below can't come from a missing file.
  writePicture(QStringLiteral("P001.gif"), tempPath());
  QDir().mkpath(picDir() + QStringLiteral("sub"));
  writePicture(QStringLiteral("P001_B.jpg"), picDir() + QStringLiteral("sub/"));

  for (const char* stored : {"../P001.jpg", "sub/P001.jpg", "..", "C:\\pics\\P001.jpg", "/etc/P001.jpg"}) {
    const QString value = QString::fromUtf8(stored);
    setStoredPicture(QStringLiteral("P001"), value);
    EXPECT_EQ(GetProductPicturePath(QStringLiteral("P001")), QString()) << stored;
    expectRefused(value);
    // Variant 2 of ../P001.jpg would be ../P001_B.jpg, which was written above.
    EXPECT_EQ(PictureVariantPath(value, 2), QString()) << stored;
    expectRefused(value);
    // The probe throws to its caller where the other two show a box and return an empty path, so
    // no expectRefused follows.
    EXPECT_THROW(ProbePictureFile(value, QStringLiteral("_B"), 1), db::Error) << stored;
  }

  EXPECT_EQ(FindProductPicture(QStringLiteral("../P001"), 0), QString());
  expectRefused(QStringLiteral("../P001"));
  // With no stored picture the code itself becomes the file name, and it is held to the same rule.
  setStoredPicture(QStringLiteral("../P001"), QVariant());
  EXPECT_EQ(GetProductPicturePath(QStringLiteral("../P001")), QString());
  expectRefused(QStringLiteral("../P001"));
  EXPECT_THROW(ProbePictureFile(QStringLiteral("../P001"), {}, 0), db::Error);
}

// A chosen picture lands in the shared picture folder by its name; a file that is no picture is refused before
// anything is copied. The choosers offer PNG files among the pictures.
TEST_F(PicturesTest, AChosenPictureIsCopiedIntoThePictureFolderAndANonPictureIsRefusedFirst) {
  QDir().mkpath(tempPath(QStringLiteral("home")));
  const QString chosen = writePicture(QStringLiteral("logo.png"), tempPath(QStringLiteral("home/")));
  // The bare name is returned, without a folder, which is the form the lookups take as a stored
  // picture.
  EXPECT_EQ(keepPictureFile(chosen), QStringLiteral("logo.png"));
  EXPECT_EQ(QImage(picDir() + QStringLiteral("logo.png")).width(), 4);

  const QString notPicture = tempPath(QStringLiteral("home/notes.png"));
  QFile text(notPicture);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  // The name ends in .png, so only a check of the content can turn this file down.
  text.write("not a picture");
  // Closed first so that the buffered text is on disk when the file is examined.
  text.close();
  EXPECT_EQ(keepPictureFile(notPicture), std::nullopt);
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法載入圖檔"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Warning);
  EXPECT_FALSE(QFile::exists(picDir() + QStringLiteral("notes.png")));

  // Qt separates the filter groups by ";;", so this looks at the first group only.
  EXPECT_TRUE(pictureFileFilter().section(QStringLiteral(";;"), 0, 0).contains(QStringLiteral("*.png")));
}

}  // namespace
}  // namespace ganu
