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
