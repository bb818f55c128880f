/*
 * Times the card database at two sizes: its set-up, a query for card infos, and the opening of a
 * copy marked with an older version. Each benchmark first builds a Collection, which fills a
 * database in temporary folders and points the engine's global folders at them. It is declared
 * before the database objects, so that its folders are removed after those are gone.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "cards/database/CardListDBMgr.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* kName = CardListDBMgr::DB_PATH;

/// Ships and installs the sample database, grown to that many cards. Every second one is scanned.
class Collection {
public:
    explicit Collection(int64_t cards) {
        engine::Folders& folders = engine::Folders::Current();
        // The folders are global and may still name the removed ones of the previous benchmark, so
        // they start from the defaults.
        folders = engine::Folders::Default();
        folders.persistent = m_User.Path();
        // Keeps the cards with a barcode as patterns and repeats them by rowid n % 60 + 1: n = 59
        // takes row 60, n = 60 row 1 again. The pattern therefore needs 60 rows, or the join would
        // drop cards. 'B' || n keeps barcodes distinct, and n % 2 marks the odd ones.
        SqliteDatabase(kName).ExecuteScript(fmt::format(
            "CREATE TABLE Sample AS SELECT * FROM CardList WHERE Barcode != 'NONE'; DELETE FROM CardList;"
            "WITH RECURSIVE Counter(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Counter WHERE n < {}) "
            "INSERT INTO CardList SELECT Name, 'B' || n, CardID, n, Series, Rarity, Theme, NadrelNo, Number, "
            "CharNo, "
            "n % 2, CardReverse, CardTheme FROM Counter JOIN Sample ON Sample.rowid = n % 60 + 1 ORDER BY "
            "Series, n;"
            "DROP TABLE Sample",
            cards));
        std::filesystem::copy(m_User / kName, m_Shipped / kName);
        // Switched last, so that the database above is still opened with the default read-only
        // folder.
        folders.readOnly = m_Shipped.Path();
    }

    void Outdate() const { engine::WriteFile(m_User / SqliteDatabase::VerText, "01.00"); }

private:
    test::TemporaryFolder m_Shipped;
    test::TemporaryFolder m_User;
};

void SetUp(benchmark::State& state) {
    const Collection collection(state.range());
    CardListDBMgr database;
    for (auto _ : state) database.SetUpDB();
}

void Filter(benchmark::State& state) {
    const Collection collection(state.range());
    CardListDBMgr database;
    database.SetUpDB();
    std::vector<ST_CARD_INFO> owned;
    for (auto _ : state) database.GetCardInfoList(owned, 0, 0, 0, 0, 0, 2);
    state.counters["cards"] = static_cast<double>(owned.size());
}

void Migrate(benchmark::State& state) {
    const Collection collection(state.range());
    for (auto _ : state) {
        // Every pass needs the old version text again; writing it is kept off the clock.
        state.PauseTiming();
        collection.Outdate();
        state.ResumeTiming();
        const SqliteDatabase migrated(kName);
    }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(646)->Arg(6460)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(SetUp)->Apply(Sizes);
BENCHMARK(Filter)->Apply(Sizes);
BENCHMARK(Migrate)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
