-- GanuSa.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuSa', 1);

-- Payslips. 編號: the seven-digit run number (ROC yyyMM and the run of the month), "-" and the employee code;
-- a month's payslips are those whose number begins with its five-character month prefix. 人工修改: 1 once the payslip
-- window saved the payslip; a later run of the same number asks before it replaces such a payslip.
CREATE TABLE 薪資單 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  姓名 TEXT COLLATE NOCASE,
  日期 INTEGER DEFAULT 0,
  類別 TEXT COLLATE NOCASE,
  年資 REAL DEFAULT 0,
  上班天數 REAL DEFAULT 0,
  特休假 REAL,
  應領合計 REAL DEFAULT 0,
  應扣合計 REAL DEFAULT 0,
  實領金額 REAL DEFAULT 0,
  備註 TEXT COLLATE NOCASE,
  人工修改 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX 薪資單_日期 ON 薪資單 (日期);

-- Payslip lines: the earnings and the deductions side by side, line i carrying the i-th of each list.
CREATE TABLE 薪資單明細 (
  編號 TEXT COLLATE NOCASE,
  應領項目 TEXT COLLATE NOCASE,
  應領金額 REAL DEFAULT 0,
  應扣項目 TEXT COLLATE NOCASE,
  應扣金額 REAL DEFAULT 0,
  項次 INTEGER DEFAULT 0
);
CREATE INDEX 薪資單明細_編號 ON 薪資單明細 (編號, 項次);

-- Pay runs: 編號 the seven-digit run number (ROC yyyMM and the run of the month); the days are those of the
-- first run that used the number.
CREATE TABLE 薪資主檔 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  本旬天數 INTEGER DEFAULT 0,
  上班天數 INTEGER DEFAULT 0,
  開始日 INTEGER DEFAULT 0,
  結束日 INTEGER DEFAULT 0
);

-- Attendance sheets: 編號 ROC yyyMM, "-" and the employee code; one sheet per employee and month.
CREATE TABLE 出勤 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  姓名 TEXT COLLATE NOCASE
);

-- Attendance days of a sheet, inserted by position with all fifteen values. Times and durations are four digits
-- (hours and minutes) or empty.
CREATE TABLE 出勤明細 (
  編號 TEXT COLLATE NOCASE,
  日 INTEGER DEFAULT 0,
  上班1 TEXT COLLATE NOCASE,
  下班1 TEXT COLLATE NOCASE,
  上班2 TEXT COLLATE NOCASE,
  下班2 TEXT COLLATE NOCASE,
  上班3 TEXT COLLATE NOCASE,
  下班3 TEXT COLLATE NOCASE,
  上班4 TEXT COLLATE NOCASE,
  下班4 TEXT COLLATE NOCASE,
  加班 TEXT COLLATE NOCASE,
  請假別 TEXT COLLATE NOCASE,
  時數1 TEXT COLLATE NOCASE,
  曠職別 TEXT COLLATE NOCASE,
  時數2 TEXT COLLATE NOCASE
);
CREATE INDEX 出勤明細_編號 ON 出勤明細 (編號, 日);

-- Adjusted working dates, one row per date ("YYYY-MM-DD HH:MM:SS" with no time part): 停工 marks a day off; a
-- working period counts only when both its start and its end ("HH:mm:ss") are set.
CREATE TABLE 出勤設定 (
  日期 TEXT PRIMARY KEY,
  停工 INTEGER NOT NULL DEFAULT 0,
  上班1 TEXT COLLATE NOCASE,
  上班2 TEXT COLLATE NOCASE,
  上班3 TEXT COLLATE NOCASE,
  上班4 TEXT COLLATE NOCASE,
  下班1 TEXT COLLATE NOCASE,
  下班2 TEXT COLLATE NOCASE,
  下班3 TEXT COLLATE NOCASE,
  下班4 TEXT COLLATE NOCASE,
  備註 TEXT COLLATE NOCASE
);
