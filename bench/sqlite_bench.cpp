// The work of engine_bench.cpp on SQLite: WAL, synchronous off, an index on the name and one
// commit for each added row.
#include <sqlite3.h>

#include <memory>
#include <optional>

#include "bench/sample_rows.h"
#include "bench/scratch.h"
#include "platform/os/format.h"

namespace vantrell {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Holds one connection to a database in its own folder. A statement from Prepare() must be
// destroyed before its table, because sqlite3_close() refuses to close a connection that still has
// statements.
class SampleTable {
 public:
  SampleTable() {
    sqlite3* opened = nullptr;
    Require(sqlite3_open((directory_.path() / "sample.db").c_str(), &opened) == SQLITE_OK,
            "opening");
    database_.reset(opened);
    std::string columns = "name TEXT COLLATE NOCASE";
    for (int n = 0; n < kSampleTexts; ++n) columns += Format(", t%d TEXT COLLATE NOCASE", n);
    for (int n = 0; n < kSampleNumbers; ++n) columns += Format(", n%d INTEGER", n);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = OFF");
    Run(Format("CREATE TABLE items (%s)", columns));
    // Made before any row exists, so each insert also pays for keeping the index up to date.
    Run("CREATE INDEX by_name ON items (name)");
  }
  explicit SampleTable(int64_t count) : SampleTable() { Add(MakeSampleRows(count)); }

  void Add(const std::vector<SampleRow>& rows) const {
    std::string values = "?";
    // One placeholder for the name and 20 for the rest, 21 in all, matching the columns of the
    // table.
    for (int n = 0; n < kSampleTexts + kSampleNumbers; ++n) values += ", ?";
    const Statement insert = Prepare(Format("INSERT INTO items VALUES (%s)", values));
    for (const SampleRow& row : rows) {
      int column = 0;
      const auto bindText = [&](const std::string& text) {
        // Parameters count from 1: the name is 1, the texts 2 to 13, the numbers 14 to 21.
        // SQLITE_STATIC makes SQLite read the row's own memory, so the row must stay unchanged
        // until Run() has stepped the statement.
        sqlite3_bind_text(insert.get(), ++column, text.c_str(), -1, SQLITE_STATIC);
      };
      bindText(row.name);
      for (const std::string& text : row.texts) bindText(text);
      for (const int32_t number : row.numbers) sqlite3_bind_int(insert.get(), ++column, number);
      Run(insert);
    }
  }

  Statement Prepare(const std::string& sql) const {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK,
            sql);
    return {statement, sqlite3_finalize};
  }

  // Runs a statement to its end and fetches every column, as a number or as a text.
  static void Run(const Statement& statement, bool asText = false) {
    int result = SQLITE_ROW;
    const int columns = sqlite3_column_count(statement.get());
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
      for (int column = 0; column < columns; ++column) {
        if (asText) {
          benchmark::DoNotOptimize(sqlite3_column_text(statement.get(), column));
        } else {
          benchmark::DoNotOptimize(sqlite3_column_int(statement.get(), column));
        }
      }
    }
    Require(result == SQLITE_DONE, sqlite3_sql(statement.get()));
    // Makes the statement ready for new bindings or another round; MeasureQuery() and Add() both
    // reuse theirs.
    sqlite3_reset(statement.get());
  }
  void Run(const std::string& sql) const { Run(Prepare(sql)); }

 private:
  ScratchDir directory_;
  // Declared after directory_, so the connection closes before the folder is removed.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

void MeasureQuery(benchmark::State& state, const std::string& sql, bool asText = false) {
  const SampleTable table(state.range());
  // Prepared once, outside the loop, so the figures cover running the query and not compiling it.
  const Statement query = table.Prepare(sql);
  for (auto _ : state) SampleTable::Run(query, asText);
}

void SqliteAddItems(benchmark::State& state) {
  const std::vector<SampleRow> rows = MakeSampleRows(state.range());
  std::optional<SampleTable> table;
  for (auto _ : state) {
    state.PauseTiming();
    // Each round starts from an empty table. Tearing down the previous one also happens here,
    // while the clock is stopped.
    table.emplace();
    state.ResumeTiming();
    table->Add(rows);
  }
}

void SqliteFilterContains(benchmark::State& state) {
  // The doubled percent signs come out single, giving LIKE '%MER%'. LIKE ignores the case of ASCII
  // letters by default, so this finds "mer" anywhere in the text.
  MeasureQuery(state, Format("SELECT rowid FROM items WHERE t0 LIKE '%%%s%%'", kSampleSearch));
}

void SqliteSortFourKeys(benchmark::State& state) {
  // t1 has at most 16 values, so 8000 rows leave about 500 to each, and the later keys have real
  // work to do.
  MeasureQuery(state, "SELECT rowid FROM items ORDER BY t1, n0 DESC, n2, t0");
}

void SqliteReadAllFields(benchmark::State& state) {
  MeasureQuery(state, "SELECT * FROM items ORDER BY name", /*asText=*/true);
}

void SqliteDeleteAll(benchmark::State& state) {
  std::optional<SampleTable> table;
  for (auto _ : state) {
    state.PauseTiming();
    // Refills the table before each round, as the deletion leaves nothing for the next.
    table.emplace(state.range());
    state.ResumeTiming();
    table->Run("DELETE FROM items");
  }
}

BENCHMARK(SqliteAddItems)->Apply(AtBothSizes);
BENCHMARK(SqliteFilterContains)->Apply(AtBothSizes);
BENCHMARK(SqliteSortFourKeys)->Apply(AtBothSizes);
BENCHMARK(SqliteReadAllFields)->Apply(AtBothSizes);
BENCHMARK(SqliteDeleteAll)->Apply(AtBothSizes);

}  // namespace
}  // namespace vantrell
