-- GanuMr.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuMr', 1);

-- Manufacturing orders: number ROC yyyMMdd + a four-digit serial of the day. 訂單編號 names the customer order
-- the manufacturing order serves.
CREATE TABLE 製令單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER DEFAULT 0,
  產品號 TEXT COLLATE NOCASE,
  產品名 TEXT COLLATE NOCASE,
  生產數量 REAL DEFAULT 0,
  完成數量 REAL DEFAULT 0,
  製單員 TEXT COLLATE NOCASE,
  部門 TEXT COLLATE NOCASE,
  訂單編號 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  生產單位 TEXT COLLATE NOCASE
);
CREATE INDEX 製令單_日期 ON 製令單 (日期);
CREATE INDEX 製令單_訂單編號 ON 製令單 (訂單編號);

-- Manufacturing order lines: 項次 1 is the product line, the component lines follow; 品項 is the item text.
CREATE TABLE 製令單明細 (
  編號 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  品項 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  製程別 TEXT COLLATE NOCASE,
  確認 INTEGER NOT NULL DEFAULT 0,
  附註 TEXT COLLATE NOCASE
);
CREATE INDEX 製令單明細_編號 ON 製令單明細 (編號, 項次);

-- Process items. The first five columns are read and written by position; 單位, 數單位 and 固定製程 by name.
-- The capacity reads as 工作能量數 單位 "/" 數單位.
CREATE TABLE 加工項目 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  名稱 TEXT COLLATE NOCASE,
  工作能量數 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  備註 TEXT COLLATE NOCASE,
  單位 TEXT COLLATE NOCASE,
  數單位 TEXT COLLATE NOCASE,
  固定製程 INTEGER NOT NULL DEFAULT 0
);
