-- GanuRc.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuRc', 1);

-- Usage log, written by position. 日期 is the local date and time as "YYYY-MM-DD HH:MM:SS".
CREATE TABLE ALRec (
  日期 TEXT,
  使用者 TEXT COLLATE NOCASE,
  使用功能 TEXT COLLATE NOCASE,
  使用項目 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE
);
CREATE INDEX ALRec_日期 ON ALRec (日期);
