/*
 * Keeps the program's own choice of printer and of PDF folder, and answers every question about
 * them from three sources: the installed printer list, the user's settings and a built-in PDF
 * entry. The list and the PDF path chooser sit in function-local statics that the set functions
 * swap, so a replacement takes effect at the next call. A printer name is checked against the list
 * as it stands at that moment, so a remembered name counts only while it is offered. Without a
 * settings service nothing is remembered, and the lookups fall back to the system's values.
 */
#include "platform/report/Printers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

#include "platform/report/Output.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace report {

namespace {

// Where the program keeps its own choices about printers, per user.
const QString kPrinterSection = QStringLiteral("Printer");
const QString kCurrentKey = QStringLiteral("Current");
const QString kPdfFolderKey = QStringLiteral("PdfFolder");

// Returned by reference so that setPrinters can replace the list in place; the system list is made
// on first use.
std::shared_ptr<PrinterList>& installedList() {
  static std::shared_ptr<PrinterList> list = std::make_shared<SystemPrinters>();
  return list;
}

// Starts empty, which choosePdfPath takes as the sign to open the real save dialog.
PdfPathChooser& installedChooser() {
  static PdfPathChooser chooser;
  return chooser;
}

bool settingsAvailable() { return platform::hasServices() && platform::services().settings; }

QString askForPdfPath(const QString& folder, const QString& suggestedName) {
  // Owned by the window that asks, which gets the activation back when the chooser closes.
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("輸出 PDF 檔案"), QDir(folder).filePath(suggestedName),
                                      QStringLiteral("PDF (*.pdf)"));
}

}  // namespace

QStringList SystemPrinters::names() const { return QPrinterInfo::availablePrinterNames(); }

QString SystemPrinters::systemDefault() const { return QPrinterInfo::defaultPrinterName(); }

std::optional<QSizeF> SystemPrinters::paperInches(const QString& name) const {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return std::nullopt;
  return info.defaultPageSize().size(QPageSize::Inch);
}

// The reference lasts only while the list stays installed or someone holds the pointer setPrinters
// returned.
PrinterList& printers() { return *installedList(); }

std::shared_ptr<PrinterList> setPrinters(std::shared_ptr<PrinterList> list) {
  std::shared_ptr<PrinterList> previous = installedList();
  // A null list puts the system's printers back, so printers() has a list to dereference.
  installedList() = list ? std::move(list) : std::make_shared<SystemPrinters>();
  return previous;
}

QString pdfPrinterName() { return QStringLiteral("PDF 檔案"); }

bool isPdfPrinter(const QString& name) { return name == pdfPrinterName(); }

QStringList printerChoices() {
  QStringList names = printers().names();
  names << pdfPrinterName();
  return names;
}

QString programPrinter() {
  const QStringList offered = printerChoices();
  if (settingsAvailable()) {
    const QString kept = platform::GetSetting(kPrinterSection, kCurrentKey);
    if (!kept.isEmpty() && offered.contains(kept)) return kept;
  }
  const QString systemDefault = printers().systemDefault();
  if (!systemDefault.isEmpty() && offered.contains(systemDefault)) return systemDefault;
  // The PDF entry is always in the list and last, so a size above 1 means the first name is an
  // installed printer.
  return offered.size() > 1 ? offered.first() : pdfPrinterName();
}

void setProgramPrinter(const QString& name) {
  if (settingsAvailable()) platform::RememberSetting(kPrinterSection, kCurrentKey, name);
  setCurrentPrinter(isPdfPrinter(name) ? QString() : name);
}

bool SetPrinterAsDefault(const QString& name) {
  // The check belongs here because setProgramPrinter stores whatever name it is given.
  if (!printerChoices().contains(name)) return false;
  setProgramPrinter(name);
  return true;
}

QString ChangePrinterAndTell(const QString& name, const QString& ending) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool changed = SetPrinterAsDefault(name);
  // Restored before the box opens, so the user doesn't answer it under the wait cursor.
  QApplication::restoreOverrideCursor();
  const QString text = changed ? QString(QStringLiteral("變更 ") + name + QStringLiteral(" 為預設印表機"))
                               : QString(name + QStringLiteral(" 無法變更為預設印表機"));
  platform::prompter().message(text + ending, QStringLiteral("變更預設印表機"), platform::Icon::Warning,
                               platform::Buttons::Ok);
  return text;
}

// The 1e-9 absorbs binary rounding: 8.55 - 8.5 comes out slightly above 0.05 and still counts as
// equal.
bool sameInches(double a, double b) { return std::abs(a - b) <= 0.05 + 1e-9; }

// Orientation matters: 5.5 wide by 8.5 high does not match.
bool isHalfPagePaper(const QSizeF& inches) {
  return sameInches(inches.width(), 8.5) && sameInches(inches.height(), 5.5);
}

Margins parseMargins(const QString& text, const Margins& fallback) {
  const QStringList parts = text.split(QLatin1Char(','));
  auto part = [&](int i, int otherwise) {
    // Only a missing part takes the fallback: "300" keeps the fallback's left and bottom, while
    // the empty middle of "300,,450" is read as 0.
    return i < parts.size() ? text::clampToInt<int>(text::readNumber(parts[i])) : otherwise;
  };
  return {part(0, fallback.top), part(1, fallback.left), part(2, fallback.bottom)};
}

QString marginsText(const Margins& m) {
  return QStringLiteral("%1,%2,%3").arg(m.top).arg(m.left).arg(m.bottom);
}

PdfPathChooser setPdfPathChooser(PdfPathChooser chooser) {
  PdfPathChooser previous = std::move(installedChooser());
  installedChooser() = std::move(chooser);
  return previous;
}

QString pdfFolder() {
  QString folder;
  if (settingsAvailable()) folder = platform::GetSetting(kPrinterSection, kPdfFolderKey);
  // A remembered folder that has since been deleted is treated like none.
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return folder;
}

QString choosePdfPath(const QString& suggestedName) {
  const QString folder = pdfFolder();
  const PdfPathChooser& chooser = installedChooser();
  QString path = chooser ? chooser(folder, suggestedName) : askForPdfPath(folder, suggestedName);
  // Cancelling returns before the folder is stored, so the remembered one stays.
  if (path.isEmpty()) return {};
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  if (settingsAvailable()) platform::RememberSetting(kPrinterSection, kPdfFolderKey, QFileInfo(path).absolutePath());
  return path;
}

}  // namespace report
