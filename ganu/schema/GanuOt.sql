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

-- Footer clauses of the printed documents: one clause per kind; kinds are the names users save.
CREATE TABLE 表尾條文 (
  類型 TEXT COLLATE NOCASE,
  條文 TEXT
);
CREATE INDEX 表尾條文_類型 ON 表尾條文 (類型);

-- Payroll and attendance parameters, one row per key, the value as text. The program only reads and updates
-- these rows, so every key comes with the delivered file, holding its default.
CREATE TABLE Reg (
  名稱 TEXT COLLATE NOCASE PRIMARY KEY,
  數值 TEXT COLLATE NOCASE
);

-- Postal areas: city, district, the three-digit postal code and the common-area mark.
CREATE TABLE MailNo (
  M1 TEXT COLLATE NOCASE,
  M2 TEXT COLLATE NOCASE,
  M3 INTEGER DEFAULT 0,
  M4 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX MailNo_M3 ON MailNo (M3);

-- Street names of the postal areas, by postal code.
CREATE TABLE Street (
  M3 INTEGER DEFAULT 0,
  M5 TEXT COLLATE NOCASE
);
CREATE INDEX Street_M3 ON Street (M3, M5);

-- Pay items: 代碼 of three characters, "A" earnings and "B" deductions.
CREATE TABLE 薪資科目 (
  代碼 TEXT COLLATE NOCASE,
  薪資科目 TEXT COLLATE NOCASE,
  類別 TEXT COLLATE NOCASE,
  計稅 INTEGER NOT NULL DEFAULT 0,
  公式 TEXT COLLATE NOCASE
);

-- Annual leave bands by years of service, in list order (項次).
CREATE TABLE 特休假 (
  始年 REAL DEFAULT 0,
  至年 REAL DEFAULT 0,
  天數 REAL DEFAULT 0,
  項次 INTEGER DEFAULT 0
);

-- Holidays that recur every year: 日期 "MM/DD", inserted by position.
CREATE TABLE 特定假日 (
  日期 TEXT COLLATE NOCASE,
  名稱 TEXT COLLATE NOCASE
);

-- Diary notes: 日期 is the day with a time of day whose seconds carry the line number, so lines of a day never
-- share a key. Stored as "YYYY-MM-DD HH:MM:SS".
CREATE TABLE 行事曆 (
  日期 TEXT PRIMARY KEY,
  備註 TEXT,
  項次 INTEGER DEFAULT 0
);

-- Banks, inserted by position: code, short name, full name, frequently used.
CREATE TABLE 銀行名稱 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  簡稱 TEXT COLLATE NOCASE,
  名稱 TEXT COLLATE NOCASE,
  常用 INTEGER NOT NULL DEFAULT 0
);

-- Bank branches, by bank code and branch code.
CREATE TABLE 銀行名稱明細 (
  編號 TEXT COLLATE NOCASE,
  分行代號 TEXT COLLATE NOCASE,
  簡稱 TEXT COLLATE NOCASE,
  分行名稱 TEXT COLLATE NOCASE,
  電話 TEXT COLLATE NOCASE,
  常用 INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (編號, 分行代號)
);
INSERT INTO Reg (名稱, 數值) VALUES
  ('週休設定', '0'), ('工作時數', '0000'),
  ('工作時數11', '08:00:00'), ('工作時數12', '17:00:00'), ('工作時數13', '12:00:00'),
  ('工作時數21', '17:00:00'), ('工作時數22', '01:00:00'), ('工作時數23', '21:00:00'),
  ('工作時數31', '15:30:00'), ('工作時數32', '23:30:00'), ('工作時數33', '19:30:00'),
  ('工作時數41', '23:30:00'), ('工作時數42', '07:30:00'), ('工作時數43', '03:30:00'),
  ('勞保費率', '6.5'), ('勞保公司負擔比率', '70'), ('勞保員工負擔比率', '20'),
  ('健保費率', '4.55'), ('健保公司負擔比率', '60'), ('健保員工負擔比率', '30'), ('健保平均眷口數', '0.78'),
  ('勞保最高', '42000'), ('全勤獎金', '1000'), ('獎金按月', '0'), ('獎金按季', '0'),
  ('事假天數', '14'), ('病假天數', '30'), ('遲到分鐘', '10'), ('遲到次數', '0'), ('早退分鐘', '10'), ('早退次數', '0'),
  ('伙食費', '100'), ('薪資計算方式', '0');
