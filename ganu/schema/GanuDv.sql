-- GanuDv.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuDv', 1);

-- Delivery notes: the header columns shared by the trade documents, in the order the window writes them, plus
-- 送貨地址 and 收貨人. Nu is the length of an automatic number (0 for a typed one); the numbering searches by it.
CREATE TABLE 出貨單 (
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
  發票號碼 TEXT COLLATE NOCASE,
  支票號碼 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  對帳單號 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1,
  送貨地址 TEXT COLLATE NOCASE,
  收貨人 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  發票日期 INTEGER DEFAULT 0,
  付款日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  狀況 INTEGER NOT NULL DEFAULT 0,
  委外 INTEGER NOT NULL DEFAULT 0,
  拋轉傳票 INTEGER NOT NULL DEFAULT 0,
  幣別 TEXT COLLATE NOCASE,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0,
  Ts INTEGER DEFAULT 0
);
CREATE INDEX 出貨單_Nu ON 出貨單 (Nu, 編號);

-- Delivery note lines, in the order the window writes them; a note's lines are the rows with its 編號, by 項次.
CREATE TABLE 出貨單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  單號 TEXT COLLATE NOCASE,
  其他 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  項次 REAL DEFAULT 0
);
CREATE INDEX 出貨單明細_編號 ON 出貨單明細 (編號, 項次);
CREATE INDEX 出貨單明細_品號 ON 出貨單明細 (品號);

-- Goods receipts: the trade-document header columns in the order the window writes them.
CREATE TABLE 進貨單 (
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
  發票號碼 TEXT COLLATE NOCASE,
  支票號碼 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  對帳單號 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  發票日期 INTEGER DEFAULT 0,
  付款日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  狀況 INTEGER NOT NULL DEFAULT 0,
  委外 INTEGER NOT NULL DEFAULT 0,
  拋轉傳票 INTEGER NOT NULL DEFAULT 0,
  幣別 TEXT COLLATE NOCASE,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0,
  Ts INTEGER DEFAULT 0
);
CREATE INDEX 進貨單_Nu ON 進貨單 (Nu, 編號);

-- Goods receipt lines, in the order the window writes them.
CREATE TABLE 進貨單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  單號 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 進貨單明細_編號 ON 進貨單明細 (編號, 項次);
CREATE INDEX 進貨單明細_品號 ON 進貨單明細 (品號);

-- The component quantities that a delivery note's last stock posting moved (modes 1 and 2), one row per
-- component node: 階層 its path code in the explosion, 數量 the quantity moved, 項次 1, 2, 3 ... Replaced as a
-- whole at every posting of a save and read by every reversal; deleted with the note.
CREATE TABLE 出貨單明細組件 (
  編號 TEXT COLLATE NOCASE,
  階層 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 出貨單明細組件_編號 ON 出貨單明細組件 (編號, 項次);

-- The same for goods receipts.
CREATE TABLE 進貨單明細組件 (
  編號 TEXT COLLATE NOCASE,
  階層 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 進貨單明細組件_編號 ON 進貨單明細組件 (編號, 項次);

-- Sales returns, in the order the window writes the columns: the trade-document header columns, then 付款方式
-- to 稅金種類, Nu (the length of an automatic number, 0 for a typed one), the statement stamp and the rate.
CREATE TABLE 銷退單 (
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
  發票號碼 TEXT COLLATE NOCASE,
  支票號碼 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  發票日期 INTEGER DEFAULT 0,
  付款日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  狀況 INTEGER NOT NULL DEFAULT 0,
  委外 INTEGER NOT NULL DEFAULT 0,
  拋轉傳票 INTEGER NOT NULL DEFAULT 0,
  幣別 TEXT COLLATE NOCASE,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0,
  對帳單號 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1
);
CREATE INDEX 銷退單_Nu ON 銷退單 (Nu, 編號);
CREATE INDEX 銷退單_日期 ON 銷退單 (日期);
CREATE INDEX 銷退單_廠商編號 ON 銷退單 (廠商編號, 日期);
CREATE INDEX 銷退單_對帳單號 ON 銷退單 (對帳單號);

-- Sales return lines; a return's lines are the rows with its 編號, by 項次.
CREATE TABLE 銷退單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  單號 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  項次 REAL DEFAULT 0
);
CREATE INDEX 銷退單明細_編號 ON 銷退單明細 (編號, 項次);
CREATE INDEX 銷退單明細_品號 ON 銷退單明細 (品號);

-- Defective-goods returns: the sales return's columns without 委外. The partner is a customer.
CREATE TABLE 堪退單 (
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
  發票號碼 TEXT COLLATE NOCASE,
  支票號碼 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  發票日期 INTEGER DEFAULT 0,
  付款日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  狀況 INTEGER NOT NULL DEFAULT 0,
  拋轉傳票 INTEGER NOT NULL DEFAULT 0,
  幣別 TEXT COLLATE NOCASE,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0,
  對帳單號 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1
);
CREATE INDEX 堪退單_Nu ON 堪退單 (Nu, 編號);
CREATE INDEX 堪退單_日期 ON 堪退單 (日期);
CREATE INDEX 堪退單_廠商編號 ON 堪退單 (廠商編號, 日期);

-- Defective-goods return lines: the columns of the sales return lines.
CREATE TABLE 堪退單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  單號 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  項次 REAL DEFAULT 0
);
CREATE INDEX 堪退單明細_編號 ON 堪退單明細 (編號, 項次);
CREATE INDEX 堪退單明細_品號 ON 堪退單明細 (品號);

-- Purchase returns, in the order the window writes the columns (as the sales return).
CREATE TABLE 進退單 (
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
  發票號碼 TEXT COLLATE NOCASE,
  支票號碼 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  請款日期 INTEGER DEFAULT 0,
  發票日期 INTEGER DEFAULT 0,
  付款日期 INTEGER DEFAULT 0,
  付款方式 TEXT COLLATE NOCASE,
  狀況 INTEGER NOT NULL DEFAULT 0,
  委外 INTEGER NOT NULL DEFAULT 0,
  拋轉傳票 INTEGER NOT NULL DEFAULT 0,
  幣別 TEXT COLLATE NOCASE,
  稅金種類 INTEGER DEFAULT 0,
  Nu INTEGER DEFAULT 0,
  對帳單號 TEXT COLLATE NOCASE,
  匯率 REAL DEFAULT 1
);
CREATE INDEX 進退單_Nu ON 進退單 (Nu, 編號);
CREATE INDEX 進退單_日期 ON 進退單 (日期);
CREATE INDEX 進退單_廠商編號 ON 進退單 (廠商編號, 日期);
CREATE INDEX 進退單_對帳單號 ON 進退單 (對帳單號);

-- Purchase return lines; 單號 names the goods receipt a line was imported from.
CREATE TABLE 進退單明細 (
  編號 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  品名 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  單價 REAL DEFAULT 0,
  小計 REAL DEFAULT 0,
  單號 TEXT COLLATE NOCASE,
  明細備註 TEXT COLLATE NOCASE,
  項次 REAL DEFAULT 0
);
CREATE INDEX 進退單明細_編號 ON 進退單明細 (編號, 項次);
CREATE INDEX 進退單明細_品號 ON 進退單明細 (品號);

-- Assembly and disassembly notes: number ROC yyyMMdd + a four-digit serial; 組拆別 "組" or "拆".
CREATE TABLE 組拆單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  產品號 TEXT COLLATE NOCASE,
  產品名 TEXT COLLATE NOCASE,
  組拆數量 REAL DEFAULT 0,
  完成數量 REAL DEFAULT 0,
  製單員 TEXT COLLATE NOCASE,
  部門 TEXT COLLATE NOCASE,
  組拆別 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  生產單位 TEXT COLLATE NOCASE,
  狀況 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 組拆單_日期 ON 組拆單 (日期);
CREATE INDEX 組拆單_產品號 ON 組拆單 (產品號);

-- Assembly note lines: 項次 1 is the product line, the component lines follow; 品項 is the item text
-- (code, a full-width space and the name, indented by level). 品號, 層級 and 階層 are the line's own code, level
-- (1 = the product) and path code, by which the note moves stock.
CREATE TABLE 組拆單明細 (
  編號 TEXT COLLATE NOCASE,
  品項 TEXT COLLATE NOCASE,
  品號 TEXT COLLATE NOCASE,
  層級 INTEGER DEFAULT 0,
  階層 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  附註 TEXT COLLATE NOCASE,
  項次 REAL DEFAULT 0
);
CREATE INDEX 組拆單明細_編號 ON 組拆單明細 (編號, 項次);

-- Delivery notes and goods receipts are read by date and by partner as well.
CREATE INDEX 出貨單_日期 ON 出貨單 (日期);
CREATE INDEX 出貨單_廠商編號 ON 出貨單 (廠商編號, 日期);
-- A statement finds the documents it billed by their stamp when it is renewed or deleted.
CREATE INDEX 出貨單_對帳單號 ON 出貨單 (對帳單號);
CREATE INDEX 進貨單_日期 ON 進貨單 (日期);
CREATE INDEX 進貨單_廠商編號 ON 進貨單 (廠商編號, 日期);
CREATE INDEX 進貨單_對帳單號 ON 進貨單 (對帳單號);
