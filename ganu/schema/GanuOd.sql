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

-- The component quantities recorded for an outsourced delivery, beside its header table: the form of every
-- document's component table (編號, 階層 path code, 品號, 數量 quantity moved, 項次). The outsourced delivery
-- posts its lines only, so its reversal finds no rows here.
CREATE TABLE 委出單明細組件 (
  編號 TEXT COLLATE NOCASE,
  階層 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 委出單明細組件_編號 ON 委出單明細組件 (編號, 項次);
