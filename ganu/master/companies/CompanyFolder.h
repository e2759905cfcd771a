#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// A company's own folder of databases: DBS/<company code> of the data folder. A new company's folder receives
// the empty per-company databases of the data folder's DBS/NewSDB (for a file it lacks, the one delivered beside
// the program), never another company's documents; the shared files stay in the shared folder.

namespace ganu::companies {

// Copies one file; false when the copy failed. The default copies on the file system.
using FileCopier = std::function<bool(const QString& from, const QString& to)>;

// The database files a company keeps in its own folder: the per-company files and the four whose place the
// shared-master-data setting decides (a company then finds its own when the setting is changed).
QStringList companyFileNames();

enum class FolderOutcome { Existed, Created, Stopped };

// Gives the company its folder when it has none. The files are copied into a temporary folder beside it, with
// the progress window, and the folder is renamed into place only when every file is there: a failure (a full
// disk, no permission, a missing delivered file) leaves no folder behind. A code that is no plain folder name
// ("/", "..", a drive) is refused. Failures are raised as db::Error. The progress window offers a stop: a stopped
// copy says "操作中止" and leaves no folder (Stopped).
FolderOutcome CreateCompanyFolder(const QString& companyCode, const FileCopier& copy = {});

}  // namespace ganu::companies
