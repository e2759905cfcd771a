#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "platform/errors/ErrorText.h"

class QFileDevice;
class QIODevice;

namespace ganu {

// The error of a file that could not be written to `path`: 76 when its folder is missing, 70 when access is denied,
// 75 otherwise, with the texts the users have always seen.
platform::ErrorText fileErrorText(const QFileDevice& file, const QString& path);

// Writes a whole file through platform::writeWholeFile (a failure leaves what was at `path`). Nothing on success,
// else the failure as fileErrorText gives it.
std::optional<platform::ErrorText> writeWholeFile(const QString& path,
                                                  const std::function<bool(QIODevice& file)>& write);
// The same for a file of the firm's data in a place the program chooses itself: readable by its owner only
// (platform::writeOwnerOnlyFile).
std::optional<platform::ErrorText> writeOwnerOnlyFile(const QString& path,
                                                      const std::function<bool(QIODevice& file)>& write);

}  // namespace ganu
