#pragma once
// The statement stamp (對帳單號) of the documents a statement takes: "未入帳" while no statement has taken the
// document, the statement's number once one has. Requisition lines carry their own stamp, since each supplier
// bills only its own lines of a requisition; the requisition's header stamp names a statement that took any of its
// lines, so that the requisition stays unchangeable while one does.
#include <QString>

#include "ganu/finance/statements/StatementKinds.h"

namespace ganu {
class SaveRun;
}

namespace ganu::finance::statements {

// Inside a run that holds the statement's document files: every document the statement took reads unbilled
// again, requisition lines and headers included (a requisition whose other lines another statement still holds
// keeps that statement's number).
void ReleaseStatementStamps(SaveRun& run, StatementKind kind, const QString& number);

// A requisition line taken by a statement; one another statement took meanwhile fails the run.
void StampRequisitionLine(SaveRun& run, qint64 lineRow, const QString& number);
// The requisition's header stamp, set when it still reads unbilled.
void StampRequisitionHeader(SaveRun& run, const QString& requisition, const QString& number);

}  // namespace ganu::finance::statements
