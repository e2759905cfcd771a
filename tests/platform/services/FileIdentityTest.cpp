#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/services/FileIdentity.h"

namespace platform {
namespace {

// A folder's listing names its files and folders, through links too, each folder with the identity every path to it
// has; what no copy could read (a link that leads nowhere, a pipe) is left out.
TEST(FolderEntriesTest, ListsFilesAndFoldersThroughLinksWithEachFoldersIdentity) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path() + QStringLiteral("/root");
  QDir().mkpath(root + QStringLiteral("/資料"));
  QFile(root + QStringLiteral("/b.txt")).open(QIODevice::WriteOnly);
  QFile(root + QStringLiteral("/.hidden")).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(root + QStringLiteral("/資料"), root + QStringLiteral("/c-folder")));
  ASSERT_TRUE(QFile::link(root + QStringLiteral("/b.txt"), root + QStringLiteral("/d-file")));
  ASSERT_TRUE(QFile::link(root + QStringLiteral("/gone"), root + QStringLiteral("/e-nowhere")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(root + QStringLiteral("/f-pipe")).constData(), 0600), 0);

  const auto entries = folderEntries(root);
  ASSERT_TRUE(entries);
  QStringList seen;
  for (const FolderEntry& e : *entries)
    seen << QStringLiteral("%1 %2%3").arg(e.name, e.folder ? QStringLiteral("folder") : QStringLiteral("file"),
                                          e.link ? QStringLiteral(" link") : QString());
  EXPECT_EQ(seen.join(QLatin1Char('\n')).toStdString(),
            ".hidden file\nb.txt file\nc-folder folder link\nd-file file link\n資料 folder");
  const FileIdentity folder = fileIdentity(root + QStringLiteral("/資料"));
  EXPECT_NE(folder.first, 0u);
  EXPECT_EQ(entries->at(2).identity, folder);
  EXPECT_EQ(entries->at(4).identity, folder);
  EXPECT_EQ(entries->at(1).identity, FileIdentity(0, 0));

  EXPECT_FALSE(folderEntries(root + QStringLiteral("/gone")));
  EXPECT_FALSE(folderEntries(root + QStringLiteral("/b.txt")));
}

}  // namespace
}  // namespace platform
