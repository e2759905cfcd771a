-- GanuCk.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuCk', 1);

-- Receivable statements. 編號: statement month (ROC yyyMM), a two-digit serial of the partner's statements in
-- that month, "-" and the customer code; at most 18 characters. Amounts, counts, dates and flags default to 0,
-- as the statement run leaves the receipt columns unset. The last six columns record the cheque of a write-off.
CREATE TABLE 應收對帳單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  客戶編號 TEXT COLLATE NOCASE,
  客戶名稱 TEXT COLLATE NOCASE,
  開始日 INTEGER DEFAULT 0,
  結束日 INTEGER DEFAULT 0,
  上期款 REAL DEFAULT 0,
  本期增加 REAL DEFAULT 0,
  增加張數 INTEGER DEFAULT 0,
  本期減少 REAL DEFAULT 0,
  減少張數 INTEGER DEFAULT 0,
  稅額 REAL DEFAULT 0,
  本期新增 REAL DEFAULT 0,
  應收合計 REAL DEFAULT 0,
  本期未收 REAL DEFAULT 0,
  本期收款 REAL DEFAULT 0,
  折讓款 REAL DEFAULT 0,
  現金 REAL DEFAULT 0,
  票據 REAL DEFAULT 0,
  稅金計算 INTEGER DEFAULT 0,
  傳票 INTEGER NOT NULL DEFAULT 0,
  入帳 INTEGER NOT NULL DEFAULT 0,
  備註 TEXT COLLATE NOCASE,
  收款日 INTEGER DEFAULT 0,
  到期日 INTEGER DEFAULT 0,
  支票號碼 TEXT COLLATE NOCASE,
  帳號 TEXT COLLATE NOCASE,
  付款行庫 TEXT COLLATE NOCASE,
  票據備註 TEXT
);
CREATE INDEX 應收對帳單_客戶編號 ON 應收對帳單 (客戶編號, 編號);
-- A partner's chain of statements is found by the partner code that ends the number.
CREATE INDEX 應收對帳單_號碼客戶 ON 應收對帳單 (substr(編號, 9), 編號);

-- Receivable statement lines. Goods lines are numbered from 1, tax lines from 30001; 日期, 單號 and 稅金 stand
-- on the first line taken from a source document only. 來源單號 (type mark and document number) and 來源項次 (the
-- document line's 項次; 0 for the line that makes a document up to its 合計) name the document line every line the
-- statement run writes came from; a line added by hand names none.
CREATE TABLE 應收對帳單明細 (
  編號 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  日期 INTEGER DEFAULT 0,
  單號 TEXT COLLATE NOCASE,
  品項 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  稅金 REAL DEFAULT 0,
  結帳 INTEGER NOT NULL DEFAULT 0,
  發票號碼 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  來源單號 TEXT COLLATE NOCASE,
  來源項次 INTEGER
);
CREATE INDEX 應收對帳單明細_編號 ON 應收對帳單明細 (編號, 項次);
-- The invoiced lines of a statement, found without reading the others (a renewed statement keeps their invoices).
CREATE INDEX 應收對帳單明細_發票 ON 應收對帳單明細 (編號) WHERE coalesce(發票號碼, '') <> '';

-- Payable statements: the receivable statement's columns with the supplier's and the payment's names.
CREATE TABLE 應付對帳單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  廠商編號 TEXT COLLATE NOCASE,
  廠商名稱 TEXT COLLATE NOCASE,
  開始日 INTEGER DEFAULT 0,
  結束日 INTEGER DEFAULT 0,
  上期款 REAL DEFAULT 0,
  本期增加 REAL DEFAULT 0,
  增加張數 INTEGER DEFAULT 0,
  本期減少 REAL DEFAULT 0,
  減少張數 INTEGER DEFAULT 0,
  稅額 REAL DEFAULT 0,
  本期新增 REAL DEFAULT 0,
  應付合計 REAL DEFAULT 0,
  本期未付 REAL DEFAULT 0,
  本期付款 REAL DEFAULT 0,
  折讓款 REAL DEFAULT 0,
  現金 REAL DEFAULT 0,
  票據 REAL DEFAULT 0,
  稅金計算 INTEGER DEFAULT 0,
  傳票 INTEGER NOT NULL DEFAULT 0,
  入帳 INTEGER NOT NULL DEFAULT 0,
  備註 TEXT COLLATE NOCASE,
  付款日 INTEGER DEFAULT 0,
  到期日 INTEGER DEFAULT 0,
  支票號碼 TEXT COLLATE NOCASE,
  帳號 TEXT COLLATE NOCASE,
  付款行庫 TEXT COLLATE NOCASE,
  票據備註 TEXT
);
CREATE INDEX 應付對帳單_廠商編號 ON 應付對帳單 (廠商編號, 編號);
CREATE INDEX 應付對帳單_號碼廠商 ON 應付對帳單 (substr(編號, 9), 編號);

-- Payable statement lines.
CREATE TABLE 應付對帳單明細 (
  編號 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  日期 INTEGER DEFAULT 0,
  單號 TEXT COLLATE NOCASE,
  品項 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  稅金 REAL DEFAULT 0,
  結帳 INTEGER NOT NULL DEFAULT 0,
  發票號碼 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  來源單號 TEXT COLLATE NOCASE,
  來源項次 INTEGER
);
CREATE INDEX 應付對帳單明細_編號 ON 應付對帳單明細 (編號, 項次);
CREATE INDEX 應付對帳單明細_發票 ON 應付對帳單明細 (編號) WHERE coalesce(發票號碼, '') <> '';

-- Uniform invoices. 編號 stays the first column: the print copy takes the header and its number by position.
-- 時間 is "HH:MM"; 稅別 is "應稅", "零稅率" or "免稅".
CREATE TABLE 發票單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER NOT NULL DEFAULT 0,
  時間 TEXT COLLATE NOCASE,
  廠商編號 TEXT COLLATE NOCASE,
  廠商名稱 TEXT COLLATE NOCASE,
  統編 TEXT COLLATE NOCASE,
  地址 TEXT COLLATE NOCASE,
  稅別 TEXT COLLATE NOCASE,
  銷售額 REAL DEFAULT 0,
  營業稅 REAL DEFAULT 0,
  總計 REAL DEFAULT 0,
  折讓額 REAL DEFAULT 0,
  檢查碼 REAL DEFAULT 0,
  出貨單號 TEXT COLLATE NOCASE,
  發票機台 TEXT COLLATE NOCASE,
  製單員 TEXT COLLATE NOCASE,
  交易序號 TEXT COLLATE NOCASE,
  簽帳卡 TEXT COLLATE NOCASE,
  標頭 TEXT COLLATE NOCASE,
  單據 TEXT COLLATE NOCASE,
  單號 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  作廢 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 發票單_日期 ON 發票單 (日期);
CREATE INDEX 發票單_廠商編號 ON 發票單 (廠商編號, 日期);
CREATE INDEX 發票單_出貨單號 ON 發票單 (出貨單號);

-- Invoice lines, in exactly this column order: the print copy takes them by position.
CREATE TABLE 發票單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  金額 REAL DEFAULT 0,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 發票單明細_編號 ON 發票單明細 (編號, 項次);

-- Cheque register, appended by position with all eighteen values. 編號: ROC yyyMMdd + a three-digit serial;
-- 收付 "收" received or "付" issued; 兌現日 the due date the reminders and the cashing select by.
CREATE TABLE 票據登錄 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  收付 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  發票日 INTEGER DEFAULT 0,
  兌現日 INTEGER DEFAULT 0,
  廠商名稱 TEXT COLLATE NOCASE,
  存提銀行 TEXT COLLATE NOCASE,
  存提帳號 TEXT COLLATE NOCASE,
  金額 REAL DEFAULT 0,
  餘額 REAL DEFAULT 0,
  票據號碼 TEXT COLLATE NOCASE,
  票據帳號 TEXT COLLATE NOCASE,
  付款行庫 TEXT COLLATE NOCASE,
  作廢 INTEGER NOT NULL DEFAULT 0,
  備註 TEXT COLLATE NOCASE,
  傳票 INTEGER NOT NULL DEFAULT 0,
  兌現 INTEGER NOT NULL DEFAULT 0,
  單據 TEXT COLLATE NOCASE
);
CREATE INDEX 票據登錄_兌現日 ON 票據登錄 (兌現日);
CREATE INDEX 票據登錄_票據號碼 ON 票據登錄 (票據號碼);
CREATE INDEX 票據登錄_單據 ON 票據登錄 (單據);

-- The company's own cheque-number stock: a number is used while a cheque register row carries it.
CREATE TABLE 票號 (
  支票號碼 TEXT COLLATE NOCASE PRIMARY KEY
);

-- Bank entries, inserted by position by other windows. 編號: ROC yyyMMdd + a three-digit serial; 單據 names
-- the source document of a row another window made; 入帳 marks an amount applied to the account balance.
CREATE TABLE 銀行收支 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  收付 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  帳號 TEXT COLLATE NOCASE,
  銀行名 TEXT COLLATE NOCASE,
  金額 REAL DEFAULT 0,
  餘額 REAL DEFAULT 0,
  摘要 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  傳票 INTEGER NOT NULL DEFAULT 0,
  單據 TEXT COLLATE NOCASE,
  入帳 INTEGER NOT NULL DEFAULT 0,
  幣別 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1
);
-- An account's rows by date, holding every column its ledger lists and sums, so that a period's ledger and its
-- balances are read from the index alone, in order.
CREATE INDEX 銀行收支_帳號日期 ON 銀行收支 (帳號, 日期, 編號, 入帳, 收付, 金額, 摘要, 備註, 單據);
CREATE INDEX 銀行收支_單據 ON 銀行收支 (單據);

-- Transfers between accounts. 收付 is the direction seen from the first account; 匯費 is borne by the paying
-- account; an entered (入帳) transfer has made its bank entries.
CREATE TABLE 轉帳交易 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER DEFAULT 0,
  收付 TEXT COLLATE NOCASE,
  轉出帳號 TEXT COLLATE NOCASE,
  轉出銀行 TEXT COLLATE NOCASE,
  轉入帳號 TEXT COLLATE NOCASE,
  轉入銀行 TEXT COLLATE NOCASE,
  金額 REAL DEFAULT 0,
  餘額 REAL DEFAULT 0,
  匯費 REAL DEFAULT 0,
  摘要 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  傳票 INTEGER NOT NULL DEFAULT 0,
  入帳 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 轉帳交易_日期 ON 轉帳交易 (日期);

-- The uniform-invoice number stock: two upper-case letters and an eight-digit serial. A number is issued while
-- 發票單 holds an invoice with it.
CREATE TABLE 發票號 (
  發票號碼 TEXT COLLATE NOCASE PRIMARY KEY
);

-- Numbers of invoices issued and since deleted (or renumbered): an issued number stays issued, so the stock never
-- offers it again and no window issues it twice.
CREATE TABLE 已開發票號 (
  發票號碼 TEXT COLLATE NOCASE PRIMARY KEY
);
