-- Ganu2.db: delivered template. Text columns compare without regard to case, as the users expect of codes.
CREATE TABLE DbInfo (FileName TEXT COLLATE NOCASE, Version INTEGER);
INSERT INTO DbInfo VALUES ('Ganu2', 1);

-- Compaction schedule: one row shared by every workstation and company.
CREATE TABLE Rgm (RgDate TEXT, RgCnt INTEGER DEFAULT 0);
INSERT INTO Rgm (RgDate, RgCnt) VALUES (NULL, 0);
