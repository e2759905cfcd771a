-- GanuEp.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('GanuEp', 1);

-- Two-language phrases of the export documents; F6 fills one language and leaves the other without a value.
CREATE TABLE 片語表 (
  編號 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  片語 TEXT COLLATE NOCASE,
  片語二 TEXT COLLATE NOCASE
);
