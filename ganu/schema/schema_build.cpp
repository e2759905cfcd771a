// Build tool: turns one schema file into a delivered database file. Only the build creates databases; the
// programs open them without CREATE.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: schema_build <schema.sql> <output.db>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "schema_build: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream sql;
  sql << in.rdbuf();

  const std::string out = argv[2];
  const std::string tmp = out + ".tmp";
  // SQLITE_OPEN_CREATE also opens an existing file, so a leftover from an aborted run would clash
  // with the schema's tables.
  std::remove(tmp.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "schema_build: cannot create %s\n", tmp.c_str());
    return 1;
  }
  char* error = nullptr;
  const std::string script = "PRAGMA journal_mode=DELETE; BEGIN;\n" + sql.str() + "\nCOMMIT;";
  if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "schema_build: %s: %s\n", argv[1], error ? error : "error");
    sqlite3_free(error);
    sqlite3_close(db);
    std::remove(tmp.c_str());
    return 1;
  }
  sqlite3_close(db);
  // The output name is touched only now, so a failing script leaves an earlier database as it was.
  if (std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::fprintf(stderr, "schema_build: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
