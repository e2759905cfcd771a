#pragma once
#include <QString>

#include "platform/report/Report.h"

class QPainter;
class QPrinter;
class QWidget;

namespace report {

// Draws one laid-out page on a painter whose origin is the paper's top-left corner; `unitsPerTwip` converts
// twips to the painter's units (a device of 1440 dots per inch takes 1).
void paintPage(QPainter& painter, const Page& page, double unitsPerTwip);

// Writes the report as a PDF file, its pages laid out and written one at a time. Throws Error kOutput when the
// file cannot be written.
void exportPdf(const Report& report, const QString& path);
void exportPdf(const PagedReport& report, const QString& path);

// The printer the program prints to: its own choice (set by the print options), not the system default.
// Empty: the system's default printer.
void setCurrentPrinter(const QString& printerName);
QString currentPrinter();

// Prints every page on the current printer, after the printer dialog when `showPrinterDialog`, each page laid
// out as it prints; the report's tag (else its title) names the print job. False when the user cancels the
// dialog. Throws Error kOutput when the printer cannot be used.
bool printReport(const Report& report, bool showPrinterDialog, QWidget* parent = nullptr);
bool printReport(const PagedReport& report, const QString& jobName, bool showPrinterDialog, QWidget* parent = nullptr);

}  // namespace report
