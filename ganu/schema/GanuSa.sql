-- GanuSa.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuSa', 1);

-- Payslips. 編號: the seven-digit run number (ROC yyyMM and the run of the month), "-" and the employee code;
-- a month's payslips are those whose number begins with its five-character month prefix.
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
  備註 TEXT COLLATE NOCASE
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
