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
