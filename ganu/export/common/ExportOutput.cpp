/*
 * Delivers an export document's text either as a file in the user folder or as a mail to the
 * customer. Both ways take their content from exportText and tell the user about failures
 * themselves, so callers need only the returned success flag.
 */
#include "ganu/export/common/ExportOutput.h"

#include <QDir>

#include "ganu/core/FileErrors.h"
#include "platform/desktop/Desktop.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu::exporting::common {

QString exportTextPath() { return QDir(platform::services().userFolder).filePath(QStringLiteral("ExQu.txt")); }

// The result tells whether the file was written. Declining to open it, or a viewer that fails to
// start, still gives true.
bool writeExportTextFile(const ExportDocument& doc) {
  const QString path = exportTextPath();
  const QByteArray bytes = (exportText(doc) + QStringLiteral("\r\n")).toUtf8();
  // The document's text lies in the workstation's folder: readable by its owner only.
  if (const std::optional<platform::ErrorText> failed =
          writeOwnerOnlyFile(path, [&](QIODevice& f) { return f.write(bytes) == bytes.size(); })) {
    platform::showError(*failed);
    return false;
  }
  const platform::Answer open = platform::prompter().message(
      QStringLiteral("轉文字檔完成(") + path + QStringLiteral(")。\r\n請問是否以記事本開啟編輯？"), QStringLiteral("轉文字檔"),
      platform::Icon::Information, platform::Buttons::YesNo);
  if (open != platform::Answer::Yes) return true;
  QString why;
  if (!platform::openInTextViewer(path, &why)) platform::showError(platform::ErrorText{53, why});
  return true;
}

// The second item text follows the title in brackets, as in "Title(items2)"; when it is empty the
// brackets are left out too.
platform::MailMessage exportMail(const ExportDocument& doc) {
  platform::MailMessage m;
  m.toName = doc.header.customerName + QStringLiteral(" / ") + doc.partner.contact;
  m.toAddress = doc.partner.email.trimmed();
  m.toField = QStringLiteral("客戶的電子郵件");
  m.subject = doc.title;
  if (!doc.header.items2.isEmpty()) m.subject += QLatin1Char('(') + doc.header.items2 + QLatin1Char(')');
  m.body = exportText(doc);
  return m;
}

// A mail saved to a file because the mail program could not be opened counts as success, and the
// user is told where it lies. A refusal shows its reason as a notice, while a failure leaves the
// switch and is shown as an error.
bool sendExportMail(const ExportDocument& doc) {
  const platform::MailResult sent = platform::sendMail(exportMail(doc), platform::services().userFolder);
  switch (sent.outcome) {
    case platform::MailResult::Outcome::HandedToClient:
      return true;
    case platform::MailResult::Outcome::WrittenToFile:
      platform::inform(QStringLiteral("郵件程式無法開啟，郵件已存成檔案：") + sent.file, QStringLiteral("郵件"));
      return true;
    case platform::MailResult::Outcome::Refused:
      platform::inform(sent.error, QStringLiteral("郵件"));
      return false;
    case platform::MailResult::Outcome::Failed:
      break;
  }
  platform::showError(platform::ErrorText{5, sent.error});
  return false;
}

}  // namespace ganu::exporting::common
