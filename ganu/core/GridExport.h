#pragma once
#include <QString>

namespace grid {
class FlexGrid;
}

namespace ganu {

// Writes a result grid to a file that a spreadsheet program opens: tab-separated text in code page 950, each
// line ended by CR LF: the title line when not empty, every grid row from the caption row on (the texts of
// columns 1 to the last, as shown, separated by tabs; column 0 is left out), the footer line when not empty.
// `fileName` comes without extension and goes back with ".xls" appended. An existing file of that name is
// replaced, and only once the new one is written whole: a failed export leaves it as it was. Shows
// "轉 <file> Excel檔完成！" titled "完成" when done, or the error box ("number description", titled "錯誤").
void ExportGridToXls(const grid::FlexGrid& grid, QString& fileName, const QString& titleLine,
                     const QString& footerLine);

}  // namespace ganu
