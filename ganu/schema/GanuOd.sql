-- GanuOd.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuOd', 1);

-- Stock count notes: number yyyMMdd + a three-digit serial of the day. 入帳序 numbers the posted notes in the order
-- they were posted (1, 2, ...; 0 while unposted), so that a count can tell which others posted after its list.
CREATE TABLE 盤點單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER DEFAULT 0,
  製單員 TEXT COLLATE NOCASE,
  盤點員 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  入帳 INTEGER NOT NULL DEFAULT 0,
  入帳序 INTEGER NOT NULL DEFAULT 0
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

-- Customer orders, in the order the window writes the columns. 匯率 keeps the rate box's text; Nu is the length
-- of an automatic number (0 for a typed one); Ts the stock mode that deliveries made from the order use.
CREATE TABLE 訂貨單 (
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
  批轉來源 TEXT COLLATE NOCASE,
  客戶單號 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  匯率 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  計畫日期 INTEGER DEFAULT 0,
  預交日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  幣別 TEXT COLLATE NOCASE,
  分批交 INTEGER NOT NULL DEFAULT 0,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0,
  Ts INTEGER DEFAULT 0
);
CREATE INDEX 訂貨單_Nu ON 訂貨單 (Nu, 編號);
CREATE INDEX 訂貨單_日期 ON 訂貨單 (日期);
CREATE INDEX 訂貨單_廠商編號 ON 訂貨單 (廠商編號, 日期);

-- Customer order lines; 數量 - 已交量 is the open quantity, 單號 the marks of the deliveries that took the line,
-- 製程 the production link.
CREATE TABLE 訂貨單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  已交量 REAL DEFAULT 0,
  預交日 INTEGER DEFAULT 0,
  單號 TEXT COLLATE NOCASE,
  製程 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 訂貨單明細_編號 ON 訂貨單明細 (編號, 項次);
CREATE INDEX 訂貨單明細_品號 ON 訂貨單明細 (品號);

-- Quotations, in the order the window writes the columns; 匯率 keeps the rate box's text.
CREATE TABLE 報價單 (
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
  有效期限 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  價格條件 TEXT COLLATE NOCASE,
  匯率 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  計畫日期 INTEGER DEFAULT 0,
  預交日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  幣別 TEXT COLLATE NOCASE,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0
);
CREATE INDEX 報價單_Nu ON 報價單 (Nu, 編號);
CREATE INDEX 報價單_日期 ON 報價單 (日期);
CREATE INDEX 報價單_廠商編號 ON 報價單 (廠商編號, 日期);

-- Quotation lines; 其他 is the optional extra line column (at most twelve characters).
CREATE TABLE 報價單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  明細備註 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  其他 TEXT COLLATE NOCASE
);
CREATE INDEX 報價單明細_編號 ON 報價單明細 (編號, 項次);
CREATE INDEX 報價單明細_品號 ON 報價單明細 (品號);

-- Purchase orders, in the order the window writes the columns; 業務員 is the purchaser.
CREATE TABLE 採購單 (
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
  匯率 REAL DEFAULT 1,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  計畫日期 INTEGER DEFAULT 0,
  預交日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  幣別 TEXT COLLATE NOCASE,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0
);
CREATE INDEX 採購單_Nu ON 採購單 (Nu, 編號);
CREATE INDEX 採購單_日期 ON 採購單 (日期);
CREATE INDEX 採購單_廠商編號 ON 採購單 (廠商編號, 日期);

-- Purchase order lines; 已交量 and 單號 are written back by the goods receipts that take a line.
CREATE TABLE 採購單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  已交量 REAL DEFAULT 0,
  預交日 INTEGER DEFAULT 0,
  單號 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  項次 REAL DEFAULT 0
);
CREATE INDEX 採購單明細_編號 ON 採購單明細 (編號, 項次);
CREATE INDEX 採購單明細_品號 ON 採購單明細 (品號);

-- Outsourced deliveries. 帶料 (material goes with the job) decides whether the document moves stock; Ts is
-- the stock mode. 匯率 takes the rate box's text, which a number column converts.
CREATE TABLE 委出單 (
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
  匯率 REAL DEFAULT 1,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  計畫日期 INTEGER DEFAULT 0,
  預交日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  幣別 TEXT COLLATE NOCASE,
  帶料 INTEGER NOT NULL DEFAULT 0,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0,
  Ts INTEGER DEFAULT 0
);
CREATE INDEX 委出單_Nu ON 委出單 (Nu, 編號);
CREATE INDEX 委出單_日期 ON 委出單 (日期);
CREATE INDEX 委出單_廠商編號 ON 委出單 (廠商編號, 日期);

-- Outsourced delivery lines, one per (編號, 項次); 單號 lists the outsourced receipts that took the line.
CREATE TABLE 委出單明細 (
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
  預交日 INTEGER DEFAULT 0,
  單號 TEXT,
  明細備註 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  PRIMARY KEY (編號, 項次)
);
CREATE INDEX 委出單明細_品號 ON 委出單明細 (品號);

-- Outsourced receipts. 狀況 decides whether the receipt moves stock; 帶料 records that the job came with
-- material. 對帳單號 is the statement stamp ("未入帳" until a payables statement takes the receipt).
CREATE TABLE 委入單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  廠商編號 TEXT COLLATE NOCASE,
  廠商名稱 TEXT COLLATE NOCASE,
  批轉來源 TEXT COLLATE NOCASE,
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
CREATE INDEX 委入單_Nu ON 委入單 (Nu, 編號);
CREATE INDEX 委入單_日期 ON 委入單 (日期);
CREATE INDEX 委入單_廠商編號 ON 委入單 (廠商編號, 日期);
CREATE INDEX 委入單_對帳單號 ON 委入單 (對帳單號);

-- Outsourced receipt lines, one per (編號, 項次). 交單位 holds either a number or a free text, as the receipt
-- settings choose, so the column keeps numbers as numbers and any other text as text.
CREATE TABLE 委入單明細 (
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
  單號 TEXT,
  明細備註 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0,
  PRIMARY KEY (編號, 項次)
);
CREATE INDEX 委入單明細_品號 ON 委入單明細 (品號);

-- Lines of a stock count note: one row per product whose counted quantity differs from the book stock. 列表序 is
-- the highest 入帳序 of the notes when 庫存量 was read: the count postings that the listed figure already holds.
CREATE TABLE 盤點單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  庫存量 REAL DEFAULT 0,
  盤點量 REAL DEFAULT 0,
  調整量 REAL DEFAULT 0,
  調整備註 TEXT COLLATE NOCASE,
  列表序 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 盤點單明細_編號 ON 盤點單明細 (編號);

-- Defective-goods count notes: the columns of the stock count note; posting moves the products' 不堪品量.
CREATE TABLE 堪盤單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  日期 INTEGER DEFAULT 0,
  製單員 TEXT COLLATE NOCASE,
  盤點員 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  入帳 INTEGER NOT NULL DEFAULT 0,
  入帳序 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 堪盤單_日期 ON 堪盤單 (日期);

-- Lines of a defective-goods count note; 庫存量 is the defective quantity the list showed.
CREATE TABLE 堪盤單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  庫存量 REAL DEFAULT 0,
  盤點量 REAL DEFAULT 0,
  調整量 REAL DEFAULT 0,
  調整備註 TEXT COLLATE NOCASE,
  列表序 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 堪盤單明細_編號 ON 堪盤單明細 (編號);

-- Outsourced delivery and receipt lines belong to their header: deleting a header deletes its lines, and a
-- header whose number changes takes its lines to the new number (the delete commands remove the header only).
CREATE TRIGGER 委出單_刪除明細 AFTER DELETE ON 委出單
BEGIN
  DELETE FROM 委出單明細 WHERE 編號 = old.編號;
END;
CREATE TRIGGER 委出單_改號明細 AFTER UPDATE OF 編號 ON 委出單 WHEN new.編號 IS NOT old.編號
BEGIN
  UPDATE 委出單明細 SET 編號 = new.編號 WHERE 編號 = old.編號;
END;
CREATE TRIGGER 委入單_刪除明細 AFTER DELETE ON 委入單
BEGIN
  DELETE FROM 委入單明細 WHERE 編號 = old.編號;
END;
CREATE TRIGGER 委入單_改號明細 AFTER UPDATE OF 編號 ON 委入單 WHEN new.編號 IS NOT old.編號
BEGIN
  UPDATE 委入單明細 SET 編號 = new.編號 WHERE 編號 = old.編號;
END;

-- Stock count notes are read by date as well.
CREATE INDEX 盤點單_日期 ON 盤點單 (日期);

-- Numbers of the outsourced process changes: ROC yyyMMdd + a four-digit serial of the day. Only the number is
-- kept; the numbering reads the greatest one.
CREATE TABLE 委入製程異動 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY
);
