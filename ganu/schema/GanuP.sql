-- GanuP.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuP', 1);

-- Material requisition notes: number yyyMMdd + a three-digit serial of the day.
CREATE TABLE 領料單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER DEFAULT 0,
  部門編號 TEXT COLLATE NOCASE,
  領料人 TEXT COLLATE NOCASE,
  製單員 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  狀況 INTEGER NOT NULL DEFAULT 0
);
