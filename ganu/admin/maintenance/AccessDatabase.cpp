/*
 * Reads the tables of an Access file through mdbtools and hands them out as OldDatabase rows. The
 * constructor opens the file and loads its catalog once; tables() and rows() then both search that
 * catalog, and the handle stays open until the object goes.
 */
#include <mdbtools.h>

#include <QFile>
#include <QFileInfo>

#include "ganu/admin/maintenance/OldDatabase.h"
#include "platform/db/Error.h"

namespace ganu::admin::maintenance {

namespace {

class AccessDatabase : public OldDatabase {
 public:
  explicit AccessDatabase(const QString& path) : path_(path) {
    if (!QFileInfo(path).isFile())
      throw db::Error(3024, QStringLiteral("找不到檔案 '%1'。").arg(path));
    handle_ = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    // The destructor does not run when a constructor throws, so a handle whose catalog cannot be
    // read is closed here.
    if (!handle_ || !mdb_read_catalog(handle_, MDB_TABLE)) {
      if (handle_) mdb_close(handle_);
      handle_ = nullptr;
      throw db::Error(3343, QStringLiteral("無法辨認的資料庫格式 '%1'。").arg(path));
    }
  }
  ~AccessDatabase() override {
    if (handle_) mdb_close(handle_);
  }
  // A copy would close the same handle a second time.
  AccessDatabase(const AccessDatabase&) = delete;
  AccessDatabase& operator=(const AccessDatabase&) = delete;

  QStringList tables() override {
    QStringList names;
    for (guint i = 0; i < handle_->num_catalog; ++i) {
      auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(handle_->catalog, i));
      if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
        names << QString::fromUtf8(entry->object_name);
    }
    return names;
  }

  std::vector<OldRow> rows(const QString& table) override {
    MdbTableDef* def = nullptr;
    for (guint i = 0; i < handle_->num_catalog && !def; ++i) {
      auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(handle_->catalog, i));
      // The name must match in case too; system tables, which tables() leaves out, can still be
      // found here.
      if (entry->object_type == MDB_TABLE && QString::fromUtf8(entry->object_name) == table) def = mdb_read_table(entry);
    }
    if (!def) throw db::Error(3078, QStringLiteral("找不到輸入資料表或查詢 '%1'。").arg(table));
    mdb_read_columns(def);
    mdb_rewind_table(def);
    const unsigned int count = def->num_cols;
    // Binding hands mdbtools the addresses of these buffers and lengths, so neither vector may be
    // resized until the last row is fetched.
    std::vector<std::vector<char>> buffers(count, std::vector<char>(MDB_BIND_SIZE + 1, 0));
    std::vector<int> lengths(count, 0);
    QStringList names;
    for (unsigned int c = 0; c < count; ++c) {
      auto* column = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c));
      names << QString::fromUtf8(column->name);
      // mdbtools counts bound columns from 1, while the column array starts at 0.
      mdb_bind_column(def, int(c + 1), buffers[c].data(), &lengths[c]);
    }
    std::vector<OldRow> result;
    // Each fetch overwrites the same buffers, so the values are copied into the row before the
    // next one. A length of 0 gives a null QVariant, so an empty text and a null look the same to
    // the caller.
    while (mdb_fetch_row(def)) {
      OldRow row;
      for (unsigned int c = 0; c < count; ++c)
        row.values[names[int(c)]] =
            lengths[c] > 0 ? QVariant(QString::fromUtf8(buffers[c].data(), lengths[c])) : QVariant();
      result.push_back(std::move(row));
    }
    mdb_free_tabledef(def);
    return result;
  }

 private:
  QString path_;
  MdbHandle* handle_ = nullptr;
};

}  // namespace

std::unique_ptr<OldDatabase> openAccessDatabase(const QString& path) { return std::make_unique<AccessDatabase>(path); }

}  // namespace ganu::admin::maintenance
