#pragma once
#include <QString>

#include "ganu/export/common/ExportText.h"
#include "platform/mail/Mail.h"

// The text outputs of the export documents' print command: the text file ExQu.txt, offered for the desktop's text
// viewer, and the e-mail to the customer through the user's mail client.

namespace ganu::exporting::common {

// Where the text file goes: ExQu.txt in the workstation's own folder (the program's folder is read-only here).
QString exportTextPath();

// Writes the text (UTF-8, every line ended by CR LF, and one more CR LF) over the file; then asks
// "轉文字檔完成(" + path + ")。" CR LF "請問是否以記事本開啟編輯？" and on Yes opens it in the text viewer. A
// failure shows "number description" titled "錯誤" and leaves an earlier file as it was; false then.
bool writeExportTextFile(const ExportDocument& doc);

// The message of the e-mail output: to the customer's name " / " contact at the customer's e-mail address, the
// title with "(" + 報價項目2 + ")" when that is not empty as the subject, the text as the body.
platform::MailMessage exportMail(const ExportDocument& doc);
// Sends it through the mail layer. A message that no mail client took is written as a file and the user is told
// where it lies ("郵件程式無法開啟，郵件已存成檔案：" + path); a message neither sent nor written shows the error
// box. True when the message reached the mail client or the file.
bool sendExportMail(const ExportDocument& doc);

}  // namespace ganu::exporting::common
