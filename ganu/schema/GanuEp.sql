-- GanuEp.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuEp', 1);

-- Two-language phrases of the export documents; F6 fills one language and leaves the other without a value.
CREATE TABLE 片語表 (
  編號 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  片語 TEXT COLLATE NOCASE,
  片語二 TEXT COLLATE NOCASE
);

-- Export quotations, in the order the window writes the columns. The partner is a customer. Six terms come in
-- pairs: the plain column holds the native-language text, the column ending in "2" the second-language text.
CREATE TABLE 出報單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  廠商編號 TEXT COLLATE NOCASE,
  廠商名稱 TEXT COLLATE NOCASE,
  批轉單號 TEXT COLLATE NOCASE,
  製單員 TEXT COLLATE NOCASE,
  業務員 TEXT COLLATE NOCASE,
  部門 TEXT COLLATE NOCASE,
  單據附註 TEXT COLLATE NOCASE,
  合計 REAL DEFAULT 0,
  報價項目 TEXT COLLATE NOCASE,
  報價項目2 TEXT COLLATE NOCASE,
  交貨條件 TEXT COLLATE NOCASE,
  交貨條件2 TEXT COLLATE NOCASE,
  付款條件 TEXT COLLATE NOCASE,
  付款條件2 TEXT COLLATE NOCASE,
  其他事項 TEXT COLLATE NOCASE,
  其他事項2 TEXT COLLATE NOCASE,
  交貨時間 TEXT COLLATE NOCASE,
  交貨時間2 TEXT COLLATE NOCASE,
  有效期限 TEXT COLLATE NOCASE,
  有效期限2 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1,
  日期 INTEGER DEFAULT 0,
  預交日期 INTEGER DEFAULT 0,
  幣別 TEXT COLLATE NOCASE,
  Nu INTEGER DEFAULT 0
);
CREATE INDEX 出報單_Nu ON 出報單 (Nu, 編號);
CREATE INDEX 出報單_日期 ON 出報單 (日期);
CREATE INDEX 出報單_廠商編號 ON 出報單 (廠商編號, 日期);

-- Export quotation lines: outline lines whose 類型 is "H", "A" to "F" or "S"; 品號 may be empty.
CREATE TABLE 出報單明細 (
  編號 TEXT COLLATE NOCASE,
  項目 TEXT COLLATE NOCASE,
  類型 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  品名2 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  明細備註 TEXT COLLATE NOCASE,
  項次 REAL DEFAULT 0
);
CREATE INDEX 出報單明細_編號 ON 出報單明細 (編號, 項次);

-- Export orders, in the order the window writes the columns (the paired texts as on the export quotation).
CREATE TABLE 出訂單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  廠商編號 TEXT COLLATE NOCASE,
  廠商名稱 TEXT COLLATE NOCASE,
  批轉單號 TEXT COLLATE NOCASE,
  製單員 TEXT COLLATE NOCASE,
  業務員 TEXT COLLATE NOCASE,
  部門 TEXT COLLATE NOCASE,
  單據附註 TEXT COLLATE NOCASE,
  合計 REAL DEFAULT 0,
  報價項目 TEXT COLLATE NOCASE,
  報價項目2 TEXT COLLATE NOCASE,
  交貨條件 TEXT COLLATE NOCASE,
  交貨條件2 TEXT COLLATE NOCASE,
  付款條件 TEXT COLLATE NOCASE,
  付款條件2 TEXT COLLATE NOCASE,
  其他事項 TEXT COLLATE NOCASE,
  其他事項2 TEXT COLLATE NOCASE,
  交貨時間 TEXT COLLATE NOCASE,
  交貨時間2 TEXT COLLATE NOCASE,
  有效期限 TEXT COLLATE NOCASE,
  有效期限2 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1,
  佣金 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  預交日期 INTEGER DEFAULT 0,
  幣別 TEXT COLLATE NOCASE,
  Nu INTEGER DEFAULT 0
);
CREATE INDEX 出訂單_Nu ON 出訂單 (Nu, 編號);
CREATE INDEX 出訂單_日期 ON 出訂單 (日期);
CREATE INDEX 出訂單_廠商編號 ON 出訂單 (廠商編號, 日期);

-- Export order lines.
CREATE TABLE 出訂單明細 (
  編號 TEXT COLLATE NOCASE,
  項目 TEXT COLLATE NOCASE,
  類型 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  品名2 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  明細備註 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 出訂單明細_編號 ON 出訂單明細 (編號, 項次);

-- Export manufacturing work orders, in the order the window writes the columns; 電壓, Hz, 相 and 線 describe
-- the power supply.
CREATE TABLE 製造單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  廠商編號 TEXT COLLATE NOCASE,
  廠商名稱 TEXT COLLATE NOCASE,
  批轉單號 TEXT COLLATE NOCASE,
  製單員 TEXT COLLATE NOCASE,
  業務員 TEXT COLLATE NOCASE,
  部門 TEXT COLLATE NOCASE,
  單據附註 TEXT COLLATE NOCASE,
  合計 REAL DEFAULT 0,
  交貨地點 TEXT COLLATE NOCASE,
  其他事項 TEXT COLLATE NOCASE,
  版次 TEXT COLLATE NOCASE,
  佣金 TEXT COLLATE NOCASE,
  交貨條件 TEXT COLLATE NOCASE,
  電壓 TEXT COLLATE NOCASE,
  Hz TEXT COLLATE NOCASE,
  相 TEXT COLLATE NOCASE,
  線 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1,
  日期 INTEGER DEFAULT 0,
  預交日期 INTEGER DEFAULT 0,
  幣別 TEXT COLLATE NOCASE,
  Nu INTEGER DEFAULT 0
);
CREATE INDEX 製造單_Nu ON 製造單 (Nu, 編號);
CREATE INDEX 製造單_日期 ON 製造單 (日期);
CREATE INDEX 製造單_廠商編號 ON 製造單 (廠商編號, 日期);

-- Export manufacturing work order lines: the export order line columns without 品名2.
CREATE TABLE 製造單明細 (
  編號 TEXT COLLATE NOCASE,
  項目 TEXT COLLATE NOCASE,
  類型 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  明細備註 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 製造單明細_編號 ON 製造單明細 (編號, 項次);

-- Numbering settings of the export documents: one row per name, inserted by position; the settings dialogs add
-- their rows when they miss them.
CREATE TABLE 設定 (
  名稱 TEXT COLLATE NOCASE PRIMARY KEY,
  值 TEXT COLLATE NOCASE
);
