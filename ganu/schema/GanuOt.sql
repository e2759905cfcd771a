-- GanuOt.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuOt', 1);

-- Edit locks: one row per (function number, record); the key lets the database decide between two computers.
-- Computer names compare exactly.
CREATE TABLE LgFun (
  FunNu INTEGER NOT NULL,
  FCmp TEXT NOT NULL,
  SNum TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (FunNu, SNum)
);

-- Phrases offered by the phrase pickers; F6 stores captured text under "未歸類" + a seven-digit serial.
CREATE TABLE 片語表 (
  編號 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  片語 TEXT COLLATE NOCASE
);

-- Exchange rates: one row per day and currency; the latest rate of a currency is the row with the latest day.
CREATE TABLE 匯率表 (
  日期 TEXT,
  幣別 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 0
);
CREATE INDEX 匯率表_幣別 ON 匯率表 (幣別, 日期);

-- Health insurance brackets, by position; 月投保金額 is the lookup key (an exact amount, not a range).
CREATE TABLE 健保對照表 (
  等級 REAL DEFAULT 0,
  月投保金額 REAL DEFAULT 0,
  本人負擔 REAL DEFAULT 0,
  １眷口 REAL DEFAULT 0,
  ２眷口 REAL DEFAULT 0,
  ３眷口 REAL DEFAULT 0,
  投保單位 REAL DEFAULT 0,
  政府 REAL DEFAULT 0
);

-- Labour insurance brackets, by position; the grade is free text.
CREATE TABLE 勞保對照表 (
  等級 TEXT COLLATE NOCASE,
  月投保金額 REAL DEFAULT 0,
  本人負擔 REAL DEFAULT 0,
  投保單位 REAL DEFAULT 0,
  政府 REAL DEFAULT 0
);

-- Bulletin board: one row per post and recipient (a user's display name), newest read first per recipient. The
-- work site has the one row numbered 0000000001, overwritten by every post to it. Other numbers are today's ROC
-- date (yyyMMdd) and a serial of the day; the key keeps two posts from sharing a number.
CREATE TABLE 公佈欄 (
  編號 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  公佈日期 INTEGER DEFAULT 0,
  內容 TEXT,
  公佈人 TEXT COLLATE NOCASE,
  公佈對象 TEXT COLLATE NOCASE
);
CREATE INDEX 公佈欄_對象 ON 公佈欄 (公佈對象, 公佈日期, 編號);

-- Pay-item types: code "A.." an earning, "B.." a deduction; the employee window lists them by code.
CREATE TABLE 薪資科目 (
  代碼 TEXT COLLATE NOCASE,
  薪資科目 TEXT COLLATE NOCASE,
  類別 TEXT COLLATE NOCASE,
  計稅 INTEGER DEFAULT 0,
  公式 TEXT COLLATE NOCASE
);

-- Postal areas: county or city, district, the three-digit postcode (compared as a number), the common-area mark.
CREATE TABLE MailNo (
  M1 TEXT COLLATE NOCASE,
  M2 TEXT COLLATE NOCASE,
  M3 INTEGER DEFAULT 0,
  M4 INTEGER DEFAULT 0
);
CREATE INDEX MailNo_M3 ON MailNo (M3);
