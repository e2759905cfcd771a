#pragma once
// Disk syncs of every SQLite file of a benchmark program, counted by a layer over the default file system that
// only counts: installSyncCounter() before any file opens, then g_syncs. One program includes it once.
#include <sqlite3.h>

#include <atomic>

namespace {

// Disk syncs of every SQLite file, counted by a layer over the default file system that only counts.
std::atomic<long> g_syncs{0};
sqlite3_vfs* g_baseVfs = nullptr;
const sqlite3_io_methods* g_baseMethods = nullptr;
sqlite3_io_methods g_countingMethods;

struct CountingFile {
  sqlite3_file base;
  sqlite3_file* real;
};
sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<CountingFile*>(f)->real; }

int countingClose(sqlite3_file* f) {
  int rc = realOf(f)->pMethods ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
  return rc;
}
int countingSync(sqlite3_file* f, int flags) {
  ++g_syncs;
  return realOf(f)->pMethods->xSync(realOf(f), flags);
}

// Every method but close and sync passes straight to the real file.
#define FORWARD(name, signature, args) \
  auto name = [] signature { return realOf(f)->pMethods->name args; };

int countingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* counting = reinterpret_cast<CountingFile*>(file);
  counting->real = reinterpret_cast<sqlite3_file*>(counting + 1);
  const int rc = g_baseVfs->xOpen(g_baseVfs, name, counting->real, flags, outFlags);
  if (rc != SQLITE_OK || !counting->real->pMethods) {
    counting->base.pMethods = nullptr;
    return rc;
  }
  if (!g_baseMethods) {
    g_baseMethods = counting->real->pMethods;
    g_countingMethods = *g_baseMethods;
    FORWARD(xRead, (sqlite3_file * f, void* b, int n, sqlite3_int64 o), (realOf(f), b, n, o))
    FORWARD(xWrite, (sqlite3_file * f, const void* b, int n, sqlite3_int64 o), (realOf(f), b, n, o))
    FORWARD(xTruncate, (sqlite3_file * f, sqlite3_int64 n), (realOf(f), n))
    FORWARD(xFileSize, (sqlite3_file * f, sqlite3_int64 * n), (realOf(f), n))
    FORWARD(xLock, (sqlite3_file * f, int l), (realOf(f), l))
    FORWARD(xUnlock, (sqlite3_file * f, int l), (realOf(f), l))
    FORWARD(xCheckReservedLock, (sqlite3_file * f, int* r), (realOf(f), r))
    FORWARD(xFileControl, (sqlite3_file * f, int op, void* a), (realOf(f), op, a))
    FORWARD(xSectorSize, (sqlite3_file * f), (realOf(f)))
    FORWARD(xDeviceCharacteristics, (sqlite3_file * f), (realOf(f)))
    FORWARD(xShmMap, (sqlite3_file * f, int i, int n, int e, void volatile** p), (realOf(f), i, n, e, p))
    FORWARD(xShmLock, (sqlite3_file * f, int o, int n, int fl), (realOf(f), o, n, fl))
    FORWARD(xShmUnmap, (sqlite3_file * f, int d), (realOf(f), d))
    FORWARD(xFetch, (sqlite3_file * f, sqlite3_int64 o, int n, void** p), (realOf(f), o, n, p))
    FORWARD(xUnfetch, (sqlite3_file * f, sqlite3_int64 o, void* p), (realOf(f), o, p))
    g_countingMethods.xClose = countingClose;
    g_countingMethods.xRead = xRead;
    g_countingMethods.xWrite = xWrite;
    g_countingMethods.xTruncate = xTruncate;
    g_countingMethods.xSync = countingSync;
    g_countingMethods.xFileSize = xFileSize;
    g_countingMethods.xLock = xLock;
    g_countingMethods.xUnlock = xUnlock;
    g_countingMethods.xCheckReservedLock = xCheckReservedLock;
    g_countingMethods.xFileControl = xFileControl;
    g_countingMethods.xSectorSize = xSectorSize;
    g_countingMethods.xDeviceCharacteristics = xDeviceCharacteristics;
    g_countingMethods.xShmMap = xShmMap;
    g_countingMethods.xShmLock = xShmLock;
    g_countingMethods.xShmBarrier = [](sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); };
    g_countingMethods.xShmUnmap = xShmUnmap;
    g_countingMethods.xFetch = xFetch;
    g_countingMethods.xUnfetch = xUnfetch;
  }
  counting->base.pMethods = &g_countingMethods;
  return rc;
}
#undef FORWARD

// Installed before any file opens: the unix file system's methods are one table for every file it opens.
void installSyncCounter() {
  static sqlite3_vfs counting;
  g_baseVfs = sqlite3_vfs_find(nullptr);
  counting = *g_baseVfs;
  counting.zName = "counting";
  counting.szOsFile = int(sizeof(CountingFile)) + g_baseVfs->szOsFile;
  counting.xOpen = countingOpen;
  sqlite3_vfs_register(&counting, 1);
}

}  // namespace
