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

// Sets a printer to the document's paper (as oriented, no margins of its own) and draws every page on it.
void printDocument(const Document& doc, QPrinter& printer);

// Writes the report as a PDF file. Throws Error kOutput when the file cannot be written.
void exportPdf(const Report& report, const QString& path);
void exportPdf(const Document& doc, const QString& path);

// The printer the program prints to: its own choice (set by the print options), not the system default.
// Empty: the system's default printer.
void setCurrentPrinter(const QString& printerName);
QString currentPrinter();

// Prints every page on the current printer, after the printer dialog when `showPrinterDialog`. False when the
// user cancels the dialog. Throws Error kOutput when the printer cannot be used.
bool printReport(const Report& report, bool showPrinterDialog, QWidget* parent = nullptr);
// The same for pages already laid out (the document's title names the print job).
bool printOnCurrentPrinter(const Document& doc, bool showPrinterDialog, QWidget* parent = nullptr);

}  // namespace report
