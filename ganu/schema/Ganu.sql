-- Ganu.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('Ganu', 1);

-- Customers. Columns 0 to 39 are read and written by position; 暫停往來 and 同廠商 by name.
CREATE TABLE 客戶 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  名稱 TEXT COLLATE NOCASE,
  簡稱 TEXT COLLATE NOCASE,
  發票抬頭 TEXT COLLATE NOCASE,
  公司郵號 TEXT COLLATE NOCASE,
  公司地址 TEXT COLLATE NOCASE,
  電話 TEXT COLLATE NOCASE,
  傳真 TEXT COLLATE NOCASE,
  統一編號 TEXT COLLATE NOCASE,
  結帳日 REAL DEFAULT 0,
  送貨郵號 TEXT COLLATE NOCASE,
  送貨地址 TEXT COLLATE NOCASE,
  發票郵號 TEXT COLLATE NOCASE,
  發票地址 TEXT COLLATE NOCASE,
  Email TEXT COLLATE NOCASE,
  網址 TEXT COLLATE NOCASE,
  備註一 TEXT COLLATE NOCASE,
  負責人 TEXT COLLATE NOCASE,
  連絡人 TEXT COLLATE NOCASE,
  連絡電話 TEXT COLLATE NOCASE,
  業務員 TEXT COLLATE NOCASE,
  建檔日 INTEGER DEFAULT 0,
  折扣率 REAL DEFAULT 0,
  月結天數 REAL DEFAULT 0,
  信用額度 REAL DEFAULT 0,
  帳款額度 REAL DEFAULT 0,
  銀行名稱 TEXT COLLATE NOCASE,
  戶名 TEXT COLLATE NOCASE,
  銀行帳號 TEXT COLLATE NOCASE,
  帳款科目 TEXT COLLATE NOCASE,
  票據科目 TEXT COLLATE NOCASE,
  交貨方式 TEXT COLLATE NOCASE,
  備註二 TEXT COLLATE NOCASE,
  交易週期 REAL DEFAULT 0,
  行業別 TEXT COLLATE NOCASE,
  職稱 TEXT COLLATE NOCASE,
  等級 TEXT COLLATE NOCASE,
  信用度 TEXT COLLATE NOCASE,
  發票模式 TEXT COLLATE NOCASE,
  請款方式 TEXT COLLATE NOCASE,
  暫停往來 INTEGER NOT NULL DEFAULT 0,
  同廠商 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 客戶_名稱 ON 客戶 (名稱);

-- Suppliers: the customer columns with 採購員 in place of 業務員, without 交易週期, and 同客戶 in place of 同廠商.
CREATE TABLE 廠商 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  名稱 TEXT COLLATE NOCASE,
  簡稱 TEXT COLLATE NOCASE,
  發票抬頭 TEXT COLLATE NOCASE,
  公司郵號 TEXT COLLATE NOCASE,
  公司地址 TEXT COLLATE NOCASE,
  電話 TEXT COLLATE NOCASE,
  傳真 TEXT COLLATE NOCASE,
  統一編號 TEXT COLLATE NOCASE,
  結帳日 REAL DEFAULT 0,
  送貨郵號 TEXT COLLATE NOCASE,
  送貨地址 TEXT COLLATE NOCASE,
  發票郵號 TEXT COLLATE NOCASE,
  發票地址 TEXT COLLATE NOCASE,
  Email TEXT COLLATE NOCASE,
  網址 TEXT COLLATE NOCASE,
  備註一 TEXT COLLATE NOCASE,
  負責人 TEXT COLLATE NOCASE,
  連絡人 TEXT COLLATE NOCASE,
  連絡電話 TEXT COLLATE NOCASE,
  採購員 TEXT COLLATE NOCASE,
  建檔日 INTEGER DEFAULT 0,
  折扣率 REAL DEFAULT 0,
  月結天數 REAL DEFAULT 0,
  信用額度 REAL DEFAULT 0,
  帳款額度 REAL DEFAULT 0,
  銀行名稱 TEXT COLLATE NOCASE,
  戶名 TEXT COLLATE NOCASE,
  銀行帳號 TEXT COLLATE NOCASE,
  帳款科目 TEXT COLLATE NOCASE,
  票據科目 TEXT COLLATE NOCASE,
  交貨方式 TEXT COLLATE NOCASE,
  備註二 TEXT COLLATE NOCASE,
  行業別 TEXT COLLATE NOCASE,
  職稱 TEXT COLLATE NOCASE,
  等級 TEXT COLLATE NOCASE,
  信用度 TEXT COLLATE NOCASE,
  發票模式 TEXT COLLATE NOCASE,
  請款方式 TEXT COLLATE NOCASE,
  暫停往來 INTEGER NOT NULL DEFAULT 0,
  同客戶 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 廠商_名稱 ON 廠商 (名稱);

-- Products, in the order the product window writes the columns.
CREATE TABLE 產品 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  名稱 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  不堪品量 REAL DEFAULT 0,
  安全存量 REAL DEFAULT 0,
  條碼編號 TEXT COLLATE NOCASE,
  使用刀具 TEXT COLLATE NOCASE,
  圖號 TEXT COLLATE NOCASE,
  圖檔 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  成本 REAL DEFAULT 0,
  加工成本 REAL DEFAULT 0,
  委外成本 REAL DEFAULT 0,
  合計成本 REAL DEFAULT 0,
  售價 REAL DEFAULT 0,
  建議售價 REAL DEFAULT 0,
  成本量 REAL DEFAULT 0,
  成本價 REAL DEFAULT 0,
  加工薪資 REAL DEFAULT 0,
  劣品扣薪 REAL DEFAULT 0,
  加工時間 TEXT COLLATE NOCASE,
  機密備註 TEXT COLLATE NOCASE,
  委工廠編號 TEXT COLLATE NOCASE,
  委工廠名稱 TEXT COLLATE NOCASE,
  規格 TEXT COLLATE NOCASE,
  繪圖檔 TEXT COLLATE NOCASE,
  外語名稱 TEXT COLLATE NOCASE,
  物料別 TEXT COLLATE NOCASE,
  製令別 TEXT COLLATE NOCASE,
  包裝別 TEXT COLLATE NOCASE,
  包裝數 TEXT COLLATE NOCASE,
  建檔日期 INTEGER DEFAULT 0,
  單位 TEXT COLLATE NOCASE,
  類別 TEXT COLLATE NOCASE,
  計價幣別 TEXT COLLATE NOCASE,
  計量方式 INTEGER DEFAULT 0,
  外購 INTEGER NOT NULL DEFAULT 0,
  自製 INTEGER NOT NULL DEFAULT 0,
  委外加工 INTEGER NOT NULL DEFAULT 0,
  暫停使用 INTEGER NOT NULL DEFAULT 0,
  固定組成 INTEGER NOT NULL DEFAULT 0,
  規格品 INTEGER NOT NULL DEFAULT 0,
  圖類 TEXT COLLATE NOCASE
);

-- Specification variants of a product: no key of its own; the product window replaces a product's rows as a whole,
-- and readers take them by 項次. 庫存 is the variant's own stock, apart from the product's.
CREATE TABLE 產品規格 (
  編號 TEXT COLLATE NOCASE,
  規格 TEXT COLLATE NOCASE,
  庫存 REAL DEFAULT 0,
  成本 REAL DEFAULT 0,
  售價 REAL DEFAULT 0,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 產品規格_編號 ON 產品規格 (編號, 項次);

-- The detailed specification of a product: ordered lines in the working and a foreign language. No key: the
-- product window replaces a product's rows as a whole; readers take them by 項次.
CREATE TABLE 產品詳規 (
  編號 TEXT COLLATE NOCASE NOT NULL,
  詳規 TEXT,
  外語詳規 TEXT,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 產品詳規_編號 ON 產品詳規 (編號, 項次);

-- The large units of a product, at most one row per product. Read and written by position: three unit names,
-- their quantities in base units, their list prices, and the shipping alias.
CREATE TABLE 產品單位 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  單位一 TEXT COLLATE NOCASE,
  單位二 TEXT COLLATE NOCASE,
  單位三 TEXT COLLATE NOCASE,
  數量一 REAL DEFAULT 0,
  數量二 REAL DEFAULT 0,
  數量三 REAL DEFAULT 0,
  訂價一 REAL DEFAULT 0,
  訂價二 REAL DEFAULT 0,
  訂價三 REAL DEFAULT 0,
  出貨別名 TEXT COLLATE NOCASE
);

-- Bank accounts. 編號 comes first (the find dialog hands back the first column); the other windows find an
-- account by 帳號, and 內部用 marks the company's own accounts, whose balance the postings move.
CREATE TABLE 往來銀行 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  銀行代號 TEXT COLLATE NOCASE,
  銀行名稱 TEXT COLLATE NOCASE,
  帳號 TEXT COLLATE NOCASE,
  種類 TEXT COLLATE NOCASE,
  幣別 TEXT COLLATE NOCASE,
  餘額 REAL DEFAULT 0,
  票貼額度 REAL DEFAULT 0,
  貸款額度 REAL DEFAULT 0,
  已貸金額 REAL DEFAULT 0,
  銀行地址 TEXT COLLATE NOCASE,
  銀行電話 TEXT COLLATE NOCASE,
  連絡人 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  科目編號 TEXT COLLATE NOCASE,
  科目名稱 TEXT COLLATE NOCASE,
  內部用 INTEGER NOT NULL DEFAULT 0,
  停用 INTEGER NOT NULL DEFAULT 0,
  開戶日期 INTEGER DEFAULT 0,
  傳票號碼 TEXT COLLATE NOCASE,
  傳票名稱 TEXT COLLATE NOCASE
);
CREATE INDEX 往來銀行_帳號 ON 往來銀行 (帳號);

-- Bills of materials: a product's direct components, one row per line, read in 項次 order; a product's lines are
-- replaced as a whole at every save of the product. One component may stand on several lines, and nothing
-- stops a product from listing itself.
CREATE TABLE 產品組成件 (
  編號 TEXT COLLATE NOCASE,
  組件號 TEXT COLLATE NOCASE,
  組件名 TEXT COLLATE NOCASE,
  組成量 REAL DEFAULT 0,
  價格 REAL DEFAULT 0,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 產品組成件_編號 ON 產品組成件 (編號, 項次);
CREATE INDEX 產品組成件_組件號 ON 產品組成件 (組件號);

-- Staff. Employees by code; every text column holds "" rather than Null when the employee window wrote it, the
-- date numbers are yyyymmdd (0 = no date), the yes/no columns hold -1 or 0.
CREATE TABLE 員工 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  姓名 TEXT COLLATE NOCASE,
  籍貫 TEXT COLLATE NOCASE,
  身分證號 TEXT COLLATE NOCASE,
  連絡人 TEXT COLLATE NOCASE,
  電話 TEXT COLLATE NOCASE,
  行動 TEXT COLLATE NOCASE,
  銀行帳號 TEXT COLLATE NOCASE,
  備註一 TEXT COLLATE NOCASE,
  連絡郵號 TEXT COLLATE NOCASE,
  連絡地址 TEXT COLLATE NOCASE,
  戶籍郵號 TEXT COLLATE NOCASE,
  戶籍地址 TEXT COLLATE NOCASE,
  Email TEXT COLLATE NOCASE,
  學歷 TEXT COLLATE NOCASE,
  經歷 TEXT COLLATE NOCASE,
  圖檔 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  生日 INTEGER DEFAULT 0,
  到職日 INTEGER DEFAULT 0,
  離職日 INTEGER DEFAULT 0,
  血型 TEXT COLLATE NOCASE,
  性別 TEXT COLLATE NOCASE,
  婚姻 TEXT COLLATE NOCASE,
  子女數 TEXT COLLATE NOCASE,
  工作部門 TEXT COLLATE NOCASE,
  職稱 TEXT COLLATE NOCASE,
  勞保金額 REAL DEFAULT 0,
  健保金額 REAL DEFAULT 0,
  眷口數 REAL DEFAULT 0,
  扶養人數 REAL DEFAULT 0,
  本薪 REAL DEFAULT 0,
  日薪 REAL DEFAULT 0,
  時薪 REAL DEFAULT 0,
  每日工時 REAL DEFAULT 0,
  稅計配偶 INTEGER DEFAULT 0,
  全勤獎金 INTEGER DEFAULT 0,
  計薪方式 TEXT COLLATE NOCASE,
  班別1 INTEGER DEFAULT 0,
  班別2 INTEGER DEFAULT 0,
  班別3 INTEGER DEFAULT 0,
  班別4 INTEGER DEFAULT 0,
  健保日期 INTEGER DEFAULT 0,
  勞保日期 INTEGER DEFAULT 0
);
CREATE INDEX 員工_姓名 ON 員工 (姓名);

-- An employee's standing pay items, written by position: one row per pay-item type, found by code and name.
CREATE TABLE 員工薪資 (
  編號 TEXT COLLATE NOCASE,
  薪資科目 TEXT COLLATE NOCASE,
  類別 TEXT COLLATE NOCASE,
  計稅 INTEGER DEFAULT 0,
  加扣 TEXT COLLATE NOCASE,
  金額 REAL DEFAULT 0
);
CREATE INDEX 員工薪資_編號 ON 員工薪資 (編號, 薪資科目);

-- Departments, in stored order (the editor rewrites the whole table in its grid's order).
CREATE TABLE 部門 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  名稱 TEXT COLLATE NOCASE,
  對應倉庫 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE
);

-- Monthly targets by position: code, ROC year, month 1 to 12 and 13 for the year row, then the four figures.
CREATE TABLE 員工績效 (
  編號 TEXT COLLATE NOCASE NOT NULL,
  年 INTEGER NOT NULL DEFAULT 0,
  月 INTEGER NOT NULL DEFAULT 0,
  責任額 INTEGER DEFAULT 0,
  達成率 REAL DEFAULT 0,
  責任毛利 INTEGER DEFAULT 0,
  毛利達成率 REAL DEFAULT 0,
  PRIMARY KEY (編號, 年, 月)
);

CREATE TABLE 部門績效 (
  編號 TEXT COLLATE NOCASE NOT NULL,
  年 INTEGER NOT NULL DEFAULT 0,
  月 INTEGER NOT NULL DEFAULT 0,
  責任額 INTEGER DEFAULT 0,
  達成率 REAL DEFAULT 0,
  責任毛利 INTEGER DEFAULT 0,
  毛利達成率 REAL DEFAULT 0,
  PRIMARY KEY (編號, 年, 月)
);

-- The firms that supply or process a product, in the order the user keeps them (項次): the cost analysis shows
-- the first. 類型: 1 supplier, 2 outside processor, 3 both, 0 none chosen. Replaced as a whole at every save of
-- the product.
CREATE TABLE 產品之廠商 (
  編號 TEXT COLLATE NOCASE,
  廠商編號 TEXT COLLATE NOCASE,
  廠商名稱 TEXT COLLATE NOCASE,
  類型 INTEGER DEFAULT 0,
  數量 REAL DEFAULT 0,
  價格 REAL DEFAULT 0,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 產品之廠商_編號 ON 產品之廠商 (編號, 項次);

-- The routing of a product: its processing steps in the order of manufacture (項次). 庫存 is the quantity that
-- has completed the step and not yet the next; the outsourced-delivery conversion moves it in place.
CREATE TABLE 產品加工流程 (
  編號 TEXT COLLATE NOCASE,
  加工流程 TEXT COLLATE NOCASE,
  數量 REAL DEFAULT 0,
  價格 REAL DEFAULT 0,
  庫存 REAL DEFAULT 0,
  產源 TEXT COLLATE NOCASE,
  廠商 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 產品加工流程_編號 ON 產品加工流程 (編號, 項次);
