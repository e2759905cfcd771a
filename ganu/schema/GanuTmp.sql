-- GanuTmp.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuTmp', 1);

-- The print feed: one row of text per printed detail line of a trade document, in print order (SNum from 1).
-- Every print empties it and fills it again from the document's detail grid; the style reports read it.
CREATE TABLE 暫存表 (
  SNum INTEGER,
  P01 TEXT COLLATE NOCASE, P02 TEXT COLLATE NOCASE, P03 TEXT COLLATE NOCASE, P04 TEXT COLLATE NOCASE, P05 TEXT COLLATE NOCASE,
  P06 TEXT COLLATE NOCASE, P07 TEXT COLLATE NOCASE, P08 TEXT COLLATE NOCASE, P09 TEXT COLLATE NOCASE, P10 TEXT COLLATE NOCASE,
  P11 TEXT COLLATE NOCASE, P12 TEXT COLLATE NOCASE, P13 TEXT COLLATE NOCASE, P14 TEXT COLLATE NOCASE, P15 TEXT COLLATE NOCASE,
  P16 TEXT COLLATE NOCASE, P17 TEXT COLLATE NOCASE, P18 TEXT COLLATE NOCASE, P19 TEXT COLLATE NOCASE, P20 TEXT COLLATE NOCASE
);

-- The result of the last bill-of-materials explosion, one row per node of the tree, in write order (Nu from 1).
-- Filled by position: Nu, then A1 code, A2 name, A3 to A5 three values, A6 path code, A7 level, A8 class,
-- A9 quantity per parent, A10 unit of a document line, A11 manufacturing-order text. Every explosion replaces
-- all rows.
CREATE TABLE 產品分析 (
  Nu INTEGER,
  A1 TEXT COLLATE NOCASE,
  A2 TEXT COLLATE NOCASE,
  A3 REAL DEFAULT 0,
  A4 REAL DEFAULT 0,
  A5 REAL DEFAULT 0,
  A6 TEXT COLLATE NOCASE,
  A7 INTEGER DEFAULT 0,
  A8 TEXT COLLATE NOCASE,
  A9 REAL DEFAULT 0,
  A10 TEXT COLLATE NOCASE,
  A11 TEXT COLLATE NOCASE
);

-- The trading history of one partner as the partner editors' history tab last listed it (and the trade-history
-- query its own rows): Nu the write order, A1 to A4 texts, A5 price, A6 amount, A7 quantity. Every fill empties
-- it first; it belongs to this workstation, so two workstations listing at once never mix their rows.
CREATE TABLE 交易歷史 (
  Nu INTEGER,
  A1 TEXT COLLATE NOCASE,
  A2 TEXT COLLATE NOCASE,
  A3 TEXT COLLATE NOCASE,
  A4 TEXT COLLATE NOCASE,
  A5 REAL DEFAULT 0,
  A6 REAL DEFAULT 0,
  A7 REAL DEFAULT 0
);
