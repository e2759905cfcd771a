-- The production database Polt.db as delivered: every table the production program reads or writes, empty but
-- for the rows the program never inserts (the completion-point row, the announcement slots, the options row).
-- Dates of jobs and reports are ROC date numbers (year x 10000 + month x 100 + day, 0 = none); moments are ISO
-- text "YYYY-MM-DD HH:MM:SS". Yes/no columns hold 0 or 1.

-- The salted hash of the installation's database password, stored when a workstation first prepares the file.
CREATE TABLE DbKey (
  Hash TEXT NOT NULL
);

-- Production jobs.
CREATE TABLE Mark (
  SNum INTEGER NOT NULL UNIQUE,
  OrderNum TEXT COLLATE NOCASE,
  MarkNum TEXT COLLATE NOCASE,
  PrtNum TEXT COLLATE NOCASE,
  PrtName TEXT COLLATE NOCASE,
  MarkQ REAL DEFAULT 0,
  ListAcc INTEGER,
  OrderDate INTEGER,
  CusName TEXT COLLATE NOCASE,
  PicKy TEXT COLLATE NOCASE,
  PlanStart INTEGER,
  Amount REAL DEFAULT 0,
  SWork TEXT,
  CWork INTEGER DEFAULT 0,
  DvrNo TEXT COLLATE NOCASE,
  DvrDate TEXT,
  DvrUser TEXT COLLATE NOCASE,
  DvrMDate TEXT
);

-- The shop floor's process records: one per worker, job and process started.
CREATE TABLE Mark_son (
  SNum INTEGER,
  WorkType INTEGER,
  Worker TEXT COLLATE NOCASE,
  SDate TEXT,
  EDate TEXT,
  Pause INTEGER DEFAULT 0,
  MarkQ REAL DEFAULT 0,
  HTime INTEGER DEFAULT 0
);
CREATE INDEX Mark_son_SNum ON Mark_son (SNum, WorkType);
-- The terminal's output figures read a worker's records by the moment they stopped.
CREATE INDEX Mark_son_Worker ON Mark_son (Worker, EDate);

-- The work queue, read in SOp order.
CREATE TABLE Tmp_Mark (
  SNum INTEGER NOT NULL UNIQUE,
  SOp INTEGER,
  OrderNum TEXT COLLATE NOCASE,
  PrtNum TEXT COLLATE NOCASE,
  MarkQ REAL DEFAULT 0,
  OrderDate INTEGER,
  CusName TEXT COLLATE NOCASE,
  PlanStart INTEGER,
  Amount REAL DEFAULT 0,
  SWork TEXT
);

-- The sorted copy of the queue while it is being sorted.
CREATE TABLE Tmp_Mark2 (
  SNum INTEGER,
  SOp INTEGER,
  OrderNum TEXT COLLATE NOCASE,
  PrtNum TEXT COLLATE NOCASE,
  MarkQ REAL DEFAULT 0,
  OrderDate INTEGER,
  CusName TEXT COLLATE NOCASE,
  PlanStart INTEGER,
  Amount REAL DEFAULT 0,
  SWork TEXT,
  WorkMone INTEGER
);

-- The queue's completion points: one row, marked "勿刪"; column Ak holds the point of process 9 - k.
CREATE TABLE Umwork (
  A TEXT,
  A1 REAL DEFAULT 0, A2 REAL DEFAULT 0, A3 REAL DEFAULT 0, A4 REAL DEFAULT 0,
  A5 REAL DEFAULT 0, A6 REAL DEFAULT 0, A7 REAL DEFAULT 0, A8 REAL DEFAULT 0
);
INSERT INTO Umwork (A) VALUES ('勿刪');

-- Abnormality flags of a job: "1" and eight process flags as one number, and a note.
CREATE TABLE AbNormal (
  SNum INTEGER,
  AbNor INTEGER,
  AbNorNote TEXT
);

-- The shop floor's ten announcements and the line of common symbols (row 11); rows are never added or removed.
CREATE TABLE SAn (
  Num INTEGER NOT NULL UNIQUE,
  MTxt TEXT
);
INSERT INTO SAn (Num) VALUES (1), (2), (3), (4), (5), (6), (7), (8), (9), (10), (11);

-- The print buffer of every production list.
CREATE TABLE TmpPrint (
  ItemS INTEGER,
  P1 TEXT, P2 TEXT, P3 TEXT, P4 TEXT, P5 TEXT, P6 TEXT, P7 TEXT, P8 TEXT,
  P9 TEXT, P10 TEXT, P11 TEXT, P12 TEXT, P13 TEXT, P14 TEXT, P15 TEXT
);

-- Users: operators (level 0, no password), production control (1) and factory affairs (2). Password2 holds an
-- argon2id hash string, or the clear text an older database left until that user's next login.
CREATE TABLE CUser (
  ID TEXT COLLATE NOCASE NOT NULL UNIQUE,
  Name TEXT COLLATE NOCASE,
  Password2 TEXT,
  Power INTEGER DEFAULT 0,
  Amount INTEGER DEFAULT 0
);

-- Options kept in the database: one row.
CREATE TABLE KeyPro (
  SWork INTEGER DEFAULT 0
);
INSERT INTO KeyPro (SWork) VALUES (0);

-- Customers' short names, replaced as a whole by the import; columns by position.
CREATE TABLE Custom (
  CusNu TEXT COLLATE NOCASE,
  CusNa TEXT COLLATE NOCASE,
  Bill REAL DEFAULT 0,
  Tel TEXT,
  Fax TEXT,
  Person TEXT COLLATE NOCASE
);

-- Product abnormality reports.
CREATE TABLE 異常單 (
  "編號" TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  "客戶" INTEGER NOT NULL DEFAULT 0,
  "廠內" INTEGER NOT NULL DEFAULT 0,
  "受理日期" INTEGER NOT NULL DEFAULT 0,
  "客戶名稱" TEXT COLLATE NOCASE,
  "發料單號" TEXT COLLATE NOCASE,
  "交貨日期" INTEGER NOT NULL DEFAULT 0,
  "貨品編號" TEXT COLLATE NOCASE,
  "品名規格" TEXT COLLATE NOCASE,
  "附件有" INTEGER NOT NULL DEFAULT 0,
  "附件圖" INTEGER NOT NULL DEFAULT 0,
  "附件相" INTEGER NOT NULL DEFAULT 0,
  "退修量" REAL NOT NULL DEFAULT 0,
  "退製量" REAL NOT NULL DEFAULT 0,
  "異常事項" TEXT COLLATE NOCASE,
  "完成日期" INTEGER NOT NULL DEFAULT 0,
  "圖面找出" INTEGER NOT NULL DEFAULT 0,
  "受理人" TEXT COLLATE NOCASE,
  "異常原因" TEXT COLLATE NOCASE,
  "相關單位" TEXT COLLATE NOCASE,
  "相關人員" TEXT COLLATE NOCASE,
  "指定處理" TEXT COLLATE NOCASE,
  "異常處理" TEXT COLLATE NOCASE,
  "防止對策" TEXT COLLATE NOCASE,
  "填寫人" TEXT COLLATE NOCASE,
  "確認一OK" INTEGER NOT NULL DEFAULT 0,
  "確認一NO" INTEGER NOT NULL DEFAULT 0,
  "確認二OK" INTEGER NOT NULL DEFAULT 0,
  "確認二NO" INTEGER NOT NULL DEFAULT 0,
  "確認三OK" INTEGER NOT NULL DEFAULT 0,
  "確認三NO" INTEGER NOT NULL DEFAULT 0,
  "說明一" TEXT COLLATE NOCASE,
  "說明二" TEXT COLLATE NOCASE,
  "說明三" TEXT COLLATE NOCASE,
  "重工費用" REAL NOT NULL DEFAULT 0,
  "報廢費用" REAL NOT NULL DEFAULT 0,
  "補料費用" REAL NOT NULL DEFAULT 0,
  "備註" TEXT COLLATE NOCASE,
  "主管結案" TEXT COLLATE NOCASE,
  "結案日期" INTEGER NOT NULL DEFAULT 0,
  "預完成日" INTEGER NOT NULL DEFAULT 0,
  "電話" TEXT COLLATE NOCASE,
  "傳真" TEXT COLLATE NOCASE,
  "連絡人" TEXT COLLATE NOCASE,
  "連絡" INTEGER NOT NULL DEFAULT 0,
  "圖1" TEXT,
  "圖2" TEXT,
  "圖3" TEXT,
  "圖4" TEXT
);

-- The phrase library of the abnormality reports; columns by position.
CREATE TABLE 辭庫 (
  編號 TEXT COLLATE NOCASE,
  片語 TEXT
);

-- The production-value plan: the year, its months (and a total row) and its weeks.
CREATE TABLE U_Year (
  Yearm INTEGER,
  ProQu REAL DEFAULT 0
);
CREATE TABLE U_Month (
  Yearm INTEGER,
  Monthm TEXT,
  HmDays INTEGER DEFAULT 0,
  WorkDays INTEGER DEFAULT 0,
  MonthQu REAL DEFAULT 0,
  DayQu REAL DEFAULT 0,
  HmList TEXT
);
CREATE TABLE U_Week (
  Yearm INTEGER,
  Monthm TEXT,
  Weekm INTEGER,
  SDay INTEGER,
  EDay INTEGER,
  WorkDays INTEGER DEFAULT 0,
  WeekQu INTEGER DEFAULT 0,
  DayQu INTEGER DEFAULT 0
);

-- Leftover materials: materials, thicknesses, remnant sheets (columns by position) and material receipts.
CREATE TABLE 材質 (
  編號 TEXT COLLATE NOCASE,
  名稱 TEXT COLLATE NOCASE,
  係數 REAL DEFAULT 0
);
CREATE TABLE 板厚 (
  編號 TEXT COLLATE NOCASE,
  名稱 TEXT COLLATE NOCASE
);
CREATE TABLE 餘料 (
  編號 TEXT COLLATE NOCASE,
  材質 TEXT COLLATE NOCASE,
  板厚 TEXT COLLATE NOCASE,
  寬 REAL DEFAULT 0,
  長 REAL DEFAULT 0,
  數量 REAL DEFAULT 0,
  建檔日期 INTEGER,
  備註 TEXT
);
-- Codes and remnant numbers are keys: the program draws them inside the write, and these decide the rest.
CREATE UNIQUE INDEX 材質_編號 ON 材質 (編號);
CREATE UNIQUE INDEX 板厚_編號 ON 板厚 (編號);
CREATE UNIQUE INDEX 餘料_編號 ON 餘料 (編號);
CREATE TABLE 進貨 (
  編號 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(編號) BETWEEN 1 AND 10),
  材質 TEXT COLLATE NOCASE CHECK (材質 IS NULL OR length(材質) <= 16),
  重量 REAL DEFAULT 0,
  日期 INTEGER
);
