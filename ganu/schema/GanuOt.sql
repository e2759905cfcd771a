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
