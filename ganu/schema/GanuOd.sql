-- GanuOd.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuOd', 1);

-- Stock count notes: number yyyMMdd + a three-digit serial of the day.
CREATE TABLE 盤點單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER DEFAULT 0,
  製單員 TEXT COLLATE NOCASE,
  盤點員 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  入帳 INTEGER NOT NULL DEFAULT 0
);

-- Opening stock: every product's stock as recorded at the first start of a day (編號 the date number yyyymmdd),
-- inserted by position. One snapshot per day: the key refuses a second row of a product for the same day.
CREATE TABLE 初庫單 (
  編號 INTEGER NOT NULL,
  品號 TEXT COLLATE NOCASE NOT NULL,
  庫存 REAL DEFAULT 0,
  PRIMARY KEY (編號, 品號)
);
