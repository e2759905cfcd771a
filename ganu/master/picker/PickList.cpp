#include "ganu/master/picker/PickList.h"

#include <array>

#include "ganu/core/Session.h"
#include "ganu/master/picker/HandOver.h"

namespace ganu::picker {

namespace {

// The list columns of the six pick fields, in the order of the pick list's blocks.
constexpr std::array<int, 6> kListColumnOfField = {1, 2, 4, 5, 6, 7};

void takeListRow(const grid::FlexGrid& list, int row) {
  Session& s = session();
  for (int field = 0; field < int(kListColumnOfField.size()); ++field) {
    s.gPickBuf.at(s.gPickCnt, field) = list.TextMatrix(row, kListColumnOfField[field]);
  }
  ++s.gPickCnt;
}

}  // namespace

void collectPicks(const grid::FlexGrid& list, bool multipleSelection) {
  Session& s = session();
  s.gPickCnt = 0;
  s.gPickBuf[0] = QString();
  if (multipleSelection) {
    for (int row = list.FixedRows(); row < list.Rows() && s.gPickCnt < kMaxPicks; ++row) {
      if (list.TextMatrix(row, kPickMarkColumn) == kPickMark) takeListRow(list, row);
    }
  }
  // With nothing marked, the product the cursor stands on is the one chosen, in either mode: an OK that took
  // nothing would close the picker on the user's choice.
  if (s.gPickCnt == 0 && list.Row() >= list.FixedRows() && list.Row() < list.Rows()) takeListRow(list, list.Row());
}

void finishPicking(PickerEnd end, const grid::FlexGrid& list, bool multipleSelection, const QString& kind) {
  switch (end) {
    case PickerEnd::Ok:
      collectPicks(list, multipleSelection);
      HandOverPicks(kind);
      break;
    case PickerEnd::Cancel:
      session().gPickCnt = 0;
      break;
    case PickerEnd::Escape:
      break;
  }
}

}  // namespace ganu::picker
