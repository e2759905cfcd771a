/*
 * Decodes a narrow literal as UTF-8 through a file-local helper.
 */
#include <QString>

namespace {
QString label(const char* text) { return QString::fromUtf8(text); }
}  // namespace

QString caption() { return label("客戶"); }
