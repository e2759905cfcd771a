-- GanuA.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuA', 1);

-- The installation's database password, as one salted hash; written when a data folder is prepared.
CREATE TABLE DbKey (Hash TEXT NOT NULL);

-- Companies. The first twenty columns are read and written by position.
CREATE TABLE 公司 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  名稱 TEXT COLLATE NOCASE,
  簡稱 TEXT COLLATE NOCASE,
  發票抬頭 TEXT COLLATE NOCASE,
  公司郵號 TEXT COLLATE NOCASE,
  公司地址 TEXT COLLATE NOCASE,
  電話 TEXT COLLATE NOCASE,
  傳真 TEXT COLLATE NOCASE,
  統一編號 TEXT COLLATE NOCASE,
  結帳日 INTEGER DEFAULT 0,
  英文郵號 TEXT COLLATE NOCASE,
  英文地址 TEXT COLLATE NOCASE,
  發票郵號 TEXT COLLATE NOCASE,
  發票地址 TEXT COLLATE NOCASE,
  Email TEXT COLLATE NOCASE,
  網址 TEXT COLLATE NOCASE,
  備註一 TEXT COLLATE NOCASE,
  負責人 TEXT COLLATE NOCASE,
  連絡人 TEXT COLLATE NOCASE,
  連絡電話 TEXT COLLATE NOCASE,
  備註二 TEXT COLLATE NOCASE,
  行業別 TEXT COLLATE NOCASE,
  職稱 TEXT COLLATE NOCASE,
  建檔日 INTEGER DEFAULT 0,
  外語名稱 TEXT COLLATE NOCASE,
  區碼 TEXT COLLATE NOCASE
);
INSERT INTO 公司 (編號, 名稱, 結帳日) VALUES ('A0001', '預設公司名稱', 25);

-- Users. The first five columns are read and written by position; 密碼 holds a salted hash, never a password.
CREATE TABLE 密碼表 (
  編號 TEXT COLLATE NOCASE PRIMARY KEY,
  使用者編號 TEXT COLLATE NOCASE UNIQUE,
  使用者名稱 TEXT COLLATE NOCASE,
  密碼 TEXT,
  備註 TEXT COLLATE NOCASE,
  紀錄追蹤 INTEGER DEFAULT 0,
  交易追蹤 INTEGER DEFAULT 0,
  登入 INTEGER DEFAULT 0,
  自訂 TEXT COLLATE NOCASE,
  價格權限 INTEGER DEFAULT 0,
  機備權限 INTEGER DEFAULT 0,
  庫價權限 INTEGER DEFAULT 0
);

-- Rights: one row per user and function item.
CREATE TABLE 密碼表明細 (
  編號 TEXT COLLATE NOCASE,
  項次 INTEGER,
  權限 TEXT,
  PRIMARY KEY (編號, 項次)
);
