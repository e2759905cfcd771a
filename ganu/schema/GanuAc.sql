-- GanuAc.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuAc', 1);

-- Fixed assets: number = ROC year + a five-digit serial of the year, or as typed.
CREATE TABLE 固定資產 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  名稱 TEXT COLLATE NOCASE,
  類型 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  現況 TEXT COLLATE NOCASE,
  折舊方式 TEXT COLLATE NOCASE,
  廠商 TEXT COLLATE NOCASE,
  位置 TEXT COLLATE NOCASE,
  用途 TEXT COLLATE NOCASE,
  取得日期 INTEGER DEFAULT 0,
  取得原價 REAL DEFAULT 0,
  耐用年限 REAL DEFAULT 0,
  預留殘值 REAL DEFAULT 0,
  改良金額 REAL DEFAULT 0,
  改良日期 INTEGER DEFAULT 0,
  折舊科目 TEXT COLLATE NOCASE,
  費用科目 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  建立傳票 TEXT COLLATE NOCASE
);

-- Chart of accounts. An account belongs to the group named by the first two characters of its code; a code of
-- four characters is a main account. Names are looked up by exact match.
CREATE TABLE 科目清單 (
  科目編號 TEXT COLLATE NOCASE,
  科目名稱 TEXT COLLATE NOCASE,
  第二名稱 TEXT COLLATE NOCASE,
  常用摘要 TEXT COLLATE NOCASE,
  借貸別 TEXT COLLATE NOCASE,
  所屬科目 TEXT COLLATE NOCASE,
  期初結餘 REAL DEFAULT 0,
  目前結餘 REAL DEFAULT 0,
  約當現金 INTEGER DEFAULT 0,
  備註 TEXT COLLATE NOCASE
);
CREATE INDEX 科目清單_科目編號 ON 科目清單 (科目編號);
CREATE INDEX 科目清單_科目名稱 ON 科目清單 (科目名稱);

-- Vouchers. 編號: ROC yyyMMdd + a four-digit serial of the day. Posted vouchers carry their source (function
-- name, ":" and the document number) and the company they were posted in (公司編號); a source has at most
-- one voucher per company. 覆核 empty or null: not reviewed.
CREATE TABLE 傳票 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER DEFAULT 0,
  傳票別 TEXT COLLATE NOCASE,
  登錄 TEXT COLLATE NOCASE,
  覆核 TEXT COLLATE NOCASE,
  單據 INTEGER DEFAULT 0,
  傳票來源 TEXT COLLATE NOCASE,
  借方合計 REAL DEFAULT 0,
  貸方合計 REAL DEFAULT 0,
  部門 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  公司編號 TEXT COLLATE NOCASE
);
CREATE INDEX 傳票_傳票來源 ON 傳票 (傳票來源, 公司編號);
-- The books read the vouchers of a period in date and number order.
CREATE INDEX 傳票_日期 ON 傳票 (日期, 編號);

-- Voucher lines, read by 項次; a voucher's lines are the rows with its 編號.
CREATE TABLE 傳票明細 (
  編號 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  科目編號 TEXT COLLATE NOCASE,
  科目名稱 TEXT COLLATE NOCASE,
  摘要欄 TEXT COLLATE NOCASE,
  借貸欄 TEXT COLLATE NOCASE,
  金額 REAL DEFAULT 0
);
CREATE INDEX 傳票明細_編號 ON 傳票明細 (編號, 項次);
-- The books of one account (subsidiary ledger, cash book) read its lines alone, from the index, in voucher order,
-- so that even an account on every voucher is read without visiting the rest of the table.
CREATE INDEX 傳票明細_科目編號 ON 傳票明細 (科目編號, 編號, 項次, 科目名稱, 摘要欄, 借貸欄, 金額);

-- A deleted voucher takes its lines with it, whichever window deletes it.
CREATE TRIGGER 傳票_刪除明細 AFTER DELETE ON 傳票
BEGIN
  DELETE FROM 傳票明細 WHERE 編號 = old.編號;
END;

-- Depreciation history of the fixed assets: any number of lines per asset, no key; the line with the highest
-- 項次 carries the asset's accumulated depreciation. 折舊年 is the ROC year.
CREATE TABLE 固定資產明細 (
  編號 TEXT COLLATE NOCASE NOT NULL,
  折舊金額 REAL DEFAULT 0,
  累計折舊 REAL DEFAULT 0,
  折舊年 INTEGER DEFAULT 0,
  折舊月 INTEGER DEFAULT 0,
  折舊日期 INTEGER DEFAULT 0,
  附註 TEXT,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 固定資產明細_編號 ON 固定資產明細 (編號, 項次);

-- Daily cash-book receipts. 編號: the month key (ROC yyyMM) and a three-digit serial of the month; the monthly
-- sums read the totals by the month key in front of the number.
CREATE TABLE 日常帳收款 (
  編號 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  小計合 REAL DEFAULT 0,
  稅金合 REAL DEFAULT 0,
  總計合 REAL DEFAULT 0,
  備註 TEXT
);

-- Daily cash-book receipt lines, no key; 日期 is the day of the record's month.
CREATE TABLE 日常帳收款明細 (
  編號 TEXT COLLATE NOCASE NOT NULL,
  日期 INTEGER DEFAULT 0,
  品項 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單價 REAL DEFAULT 0,
  稅金 REAL DEFAULT 0,
  總計 REAL DEFAULT 0,
  發票號碼 TEXT COLLATE NOCASE,
  附註 TEXT,
  借方 TEXT COLLATE NOCASE,
  貸方 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 日常帳收款明細_編號 ON 日常帳收款明細 (編號, 項次);

-- Daily cash-book payments: the columns of the receipts.
CREATE TABLE 日常帳付款 (
  編號 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  小計合 REAL DEFAULT 0,
  稅金合 REAL DEFAULT 0,
  總計合 REAL DEFAULT 0,
  備註 TEXT
);

-- Daily cash-book payment lines.
CREATE TABLE 日常帳付款明細 (
  編號 TEXT COLLATE NOCASE NOT NULL,
  日期 INTEGER DEFAULT 0,
  品項 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單價 REAL DEFAULT 0,
  稅金 REAL DEFAULT 0,
  總計 REAL DEFAULT 0,
  發票號碼 TEXT COLLATE NOCASE,
  附註 TEXT,
  借方 TEXT COLLATE NOCASE,
  貸方 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 日常帳付款明細_編號 ON 日常帳付款明細 (編號, 項次);

-- Account groups, inserted by position: class letter "A" to "I", two-digit group number, name, second name.
CREATE TABLE 科目中類 (
  大類編號 TEXT COLLATE NOCASE,
  中類編號 TEXT COLLATE NOCASE,
  中類名稱 TEXT COLLATE NOCASE,
  第二名稱 TEXT COLLATE NOCASE
);
CREATE INDEX 科目中類_中類編號 ON 科目中類 (大類編號, 中類編號);

-- Fixed-asset types, delivered with the eight standard types.
CREATE TABLE 資產類型 (
  名稱 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
);
INSERT INTO 資產類型 (名稱) VALUES ('辦公設備'), ('機器設備'), ('運輸設備'), ('電腦'), ('印表機'), ('影印機'), ('房屋、廠房'), ('其他');
