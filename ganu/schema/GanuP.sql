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

-- Material requisition lines; a note's lines are the rows with its 編號, by 項次.
CREATE TABLE 領料單明細 (
  編號 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE
);
CREATE INDEX 領料單明細_編號 ON 領料單明細 (編號, 項次);
CREATE INDEX 領料單明細_品號 ON 領料單明細 (品號);

-- Stock-in notes: number yyyMMdd + a three-digit serial of the day; 狀況 true when the note's quantities are
-- posted to stock.
CREATE TABLE 入庫單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER DEFAULT 0,
  部門編號 TEXT COLLATE NOCASE,
  入庫人 TEXT COLLATE NOCASE,
  製單員 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  狀況 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 入庫單_日期 ON 入庫單 (日期);

-- Stock-in note lines.
CREATE TABLE 入庫單明細 (
  編號 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE
);
CREATE INDEX 入庫單明細_編號 ON 入庫單明細 (編號, 項次);
CREATE INDEX 入庫單明細_品號 ON 入庫單明細 (品號);

-- Inspection notes: number yyyMMdd + a three-digit serial of the day. 委採別 and 單號 name the document the
-- goods came under, as typed.
CREATE TABLE 驗貨單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER DEFAULT 0,
  廠商編號 TEXT COLLATE NOCASE,
  廠商名稱 TEXT COLLATE NOCASE,
  委採別 TEXT COLLATE NOCASE,
  單號 TEXT COLLATE NOCASE,
  驗貨員 TEXT COLLATE NOCASE,
  製單員 TEXT COLLATE NOCASE,
  部門 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE
);
CREATE INDEX 驗貨單_日期 ON 驗貨單 (日期);
CREATE INDEX 驗貨單_廠商編號 ON 驗貨單 (廠商編號, 日期);

-- Inspection note lines; 狀況 is the verdict "合格" or "不合格".
CREATE TABLE 驗貨單明細 (
  編號 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  驗貨量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  抽驗量 REAL DEFAULT 0,
  不良量 REAL DEFAULT 0,
  不良小計 REAL DEFAULT 0,
  狀況 TEXT COLLATE NOCASE
);
CREATE INDEX 驗貨單明細_編號 ON 驗貨單明細 (編號, 項次);

-- Contract work orders, in the order the window writes the columns. The partner is a customer; 狀況 is the
-- "委外" box (the job goes to an outside processor), 帶料 the "帶料" box.
CREATE TABLE 託工單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  廠商編號 TEXT COLLATE NOCASE,
  廠商名稱 TEXT COLLATE NOCASE,
  批轉單號 TEXT COLLATE NOCASE,
  製單員 TEXT COLLATE NOCASE,
  業務員 TEXT COLLATE NOCASE,
  部門 TEXT COLLATE NOCASE,
  單據附註 TEXT COLLATE NOCASE,
  折扣款 REAL DEFAULT 0,
  折扣率 REAL DEFAULT 0,
  折讓額 REAL DEFAULT 0,
  合計 REAL DEFAULT 0,
  稅金 REAL DEFAULT 0,
  總計 REAL DEFAULT 0,
  現款 REAL DEFAULT 0,
  應款 REAL DEFAULT 0,
  客戶單號 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  對帳單號 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  計畫日期 INTEGER DEFAULT 0,
  預交日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  幣別 TEXT COLLATE NOCASE,
  狀況 INTEGER NOT NULL DEFAULT 0,
  帶料 INTEGER NOT NULL DEFAULT 0,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0
);
CREATE INDEX 託工單_Nu ON 託工單 (Nu, 編號);
CREATE INDEX 託工單_日期 ON 託工單 (日期);
CREATE INDEX 託工單_廠商編號 ON 託工單 (廠商編號, 日期);

-- Contract work order lines, one per (編號, 項次). 單號1 holds the outsourced-receipt marks, 單號2 the delivery
-- marks, 製別 the machine the schedule assigned. 交單位 holds a number or a free text, as the settings choose.
CREATE TABLE 託工單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  規格 TEXT COLLATE NOCASE,
  加工種類 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  已交量 REAL DEFAULT 0,
  交單位 NUMERIC COLLATE NOCASE,
  預交日 INTEGER DEFAULT 0,
  單號1 TEXT COLLATE NOCASE,
  單號2 TEXT COLLATE NOCASE,
  製別 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  PRIMARY KEY (編號, 項次)
);
CREATE INDEX 託工單明細_品號 ON 託工單明細 (品號);

-- Purchase requisitions, in the order the window writes the columns: the document fields, the requisition,
-- purchasing and acceptance blocks, the totals and the flags. 預計進貨日 keeps the purchase's approval date and
-- 採核日期 the expected receipt date (the window's boxes cross the two names). 對帳單號 is the payable-statement
-- stamp (at most 18 characters); 對帳 puts the requisition into payable statements.
CREATE TABLE 請採單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  製單員 TEXT COLLATE NOCASE,
  請購備註 TEXT COLLATE NOCASE,
  採購備註 TEXT COLLATE NOCASE,
  檢驗說明 TEXT COLLATE NOCASE,
  驗收備註 TEXT COLLATE NOCASE,
  對帳單號 TEXT COLLATE NOCASE,
  請購人 TEXT COLLATE NOCASE,
  請購部門 TEXT COLLATE NOCASE,
  請購核准 TEXT COLLATE NOCASE,
  採購人 TEXT COLLATE NOCASE,
  採購部門 TEXT COLLATE NOCASE,
  採購核准 TEXT COLLATE NOCASE,
  驗收人 TEXT COLLATE NOCASE,
  驗收部門 TEXT COLLATE NOCASE,
  合計 REAL DEFAULT 0,
  稅金 REAL DEFAULT 0,
  總計 REAL DEFAULT 0,
  匯率 REAL DEFAULT 1,
  日期 INTEGER DEFAULT 0,
  請購日期 INTEGER DEFAULT 0,
  預計需求日 INTEGER DEFAULT 0,
  請核日期 INTEGER DEFAULT 0,
  採購日期 INTEGER DEFAULT 0,
  預計進貨日 INTEGER DEFAULT 0,
  採核日期 INTEGER DEFAULT 0,
  驗收日期 INTEGER DEFAULT 0,
  預算 TEXT COLLATE NOCASE,
  幣別 TEXT COLLATE NOCASE,
  付款方式 TEXT COLLATE NOCASE,
  比議價表 INTEGER NOT NULL DEFAULT 0,
  整批驗收 INTEGER NOT NULL DEFAULT 0,
  檢驗合格 INTEGER NOT NULL DEFAULT 0,
  對帳 INTEGER NOT NULL DEFAULT 0,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0
);
CREATE INDEX 請採單_Nu ON 請採單 (Nu, 編號);
CREATE INDEX 請採單_日期 ON 請採單 (日期);
CREATE INDEX 請採單_驗收日期 ON 請採單 (驗收日期);
CREATE INDEX 請採單_對帳單號 ON 請採單 (對帳單號);

-- Purchase requisition lines. Each line has its own supplier, held by its short name in 廠商; 已交量 and 單號
-- are written by the goods receipts that take the line. 明細對帳單號 is the payable statement that billed the line
-- (empty or "未入帳" while none has): each supplier bills its own lines of a requisition.
CREATE TABLE 請採單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  規格 TEXT COLLATE NOCASE,
  用途 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  已交量 REAL DEFAULT 0,
  廠商 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  單號 TEXT,
  項次 REAL DEFAULT 0,
  明細對帳單號 TEXT COLLATE NOCASE
);
CREATE INDEX 請採單明細_編號 ON 請採單明細 (編號, 項次);
CREATE INDEX 請採單明細_品號 ON 請採單明細 (品號);
CREATE INDEX 請採單明細_明細對帳單號 ON 請採單明細 (明細對帳單號);

-- Material requisition notes are read by date as well.
CREATE INDEX 領料單_日期 ON 領料單 (日期);

-- Daily completion record of the work-order schedule: the quantities reported complete per completion date; 單位
-- is the amount in the lines' second measure, not a unit name.
CREATE TABLE 完工紀錄 (
  日期 INTEGER DEFAULT 0 PRIMARY KEY,
  完工量 REAL DEFAULT 0,
  單位 REAL DEFAULT 0
);
