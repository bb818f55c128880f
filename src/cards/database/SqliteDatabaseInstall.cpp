// How a SqliteDatabase's file is installed, migrated and deleted.

#include <sqlite3.h>

#include <algorithm>

#include "app/MobileSettingMgr.h"
#include "cards/database/CardListDBMgr.h"
#include "cards/database/SqliteDatabase.h"
#include "engine/base/Log.h"
#include "engine/device/WebRequest.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

fs::path PersistentPath(std::string_view name) {
    return fs::path(engine::Folders::Current().persistent) / name;
}

fs::path JournalOf(const fs::path& database) {
    return database.string() + "-journal";
}

/// The journal goes last: a database must not lose the journal that it needs to be whole.
void RemoveDatabase(const fs::path& database) {
    fs::remove(database);
    fs::remove(JournalOf(database));
}

std::optional<engine::Bytes> ReadShipped(const std::string& sourcePath) {
    if (sourcePath.find("://") == std::string::npos) return engine::ReadFile(sourcePath);
    Log::Info("using EngineWebRequest");
    const auto request = engine::WebRequest::Get(sourcePath);
    request->Wait();
    return request->Succeeded() ? std::optional(request->TakeBody()) : std::nullopt;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& dbName)
    : pathDB(PersistentPath(dbName)), DB_VERSION(MobileSettingMgr::DB_VERSION) {
    const std::optional<engine::Bytes> installed = engine::ReadFile(PersistentPath(VerText));
    std::error_code missing;
    // On failure file_size returns the largest unsigned value, which passes the test against 0, so
    // the error code has to be checked after it. Without a version file, the database counts as
    // holding no progress.
    const bool hasProgress = installed && fs::file_size(pathDB, missing) > 0 && !missing;
    if (hasProgress && *installed == DB_VERSION) return;

    try {
        Install(dbName, hasProgress);
    } catch (const std::runtime_error& error) {
        // After a failed migration the old file serves on, and the next construction tries again.
        Log::Error(error.what());
        // SQLite and filesystem errors both derive from runtime_error and end here. With no
        // earlier file to serve on, statements are switched off.
        m_CanExQuery = hasProgress;
    }
}

void SqliteDatabase::Install(const std::string& dbName, bool keepProgress) {
    SqliteDatabase fresh(AsItIs{}, pathDB.string() + ".new");
    // A leftover from an interrupted installation must go with its journal, or SQLite could roll
    // that journal back into the new file.
    RemoveDatabase(fresh.pathDB);
    fresh.CopySrcDB(engine::Folders::Current().readOnly + "/" + dbName);

    if (keepProgress) {
        // Reading the old file also rolls back what an interrupted write left in it.
        const bool isDatabase = IsDatabase();
        SqliteDatabase old(AsItIs{}, PersistentPath("copy_" + dbName));
        const std::optional<engine::Bytes> bytes = engine::ReadFile(pathDB);
        if (!bytes) throw std::runtime_error("cannot read " + pathDB.string());
        RemoveDatabase(old.pathDB);
        engine::WriteFile(old.pathDB, *bytes);

        // What is no database stays behind as the copy, for whoever can rescue it.
        if (isDatabase) {
            // If CarryOver throws, the transaction is lost and the swap below is skipped, so the
            // file in use keeps its place.
            fresh.InTransaction([&] { fresh.CarryOver(old); });
            RemoveDatabase(old.pathDB);
        }
    }

    // A journal of the old file would be taken for the new one's, since both have the same name.
    // The version is written last: a stop before that makes the next construction install again.
    fs::remove(JournalOf(pathDB));
    engine::CommitFile(fresh.pathDB, pathDB);
    engine::WriteFile(PersistentPath(VerText), DB_VERSION);
}

bool SqliteDatabase::IsDatabase() try {
    // Opening a file does not yet read it, so it takes a query to find out. Other errors, such as
    // a failed disk, are rethrown and end the installation.
    ExecuteQuery("SELECT count(*) FROM sqlite_master");
    return true;
} catch (const SqliteError& error) {
    if (error.code != SQLITE_NOTADB) throw;
    return false;
}

void SqliteDatabase::CopySrcDB(const std::string& sourcePath) {
    const std::optional<engine::Bytes> shipped = ReadShipped(sourcePath);
    if (!shipped) {
        throw std::runtime_error("ERROR: the file DB named " + sourcePath +
                                 " does not exist in the read-only application data folder; copy it there.");
    }
    engine::WriteFile(pathDB, *shipped);
}

// The order matters. Scanned marks come first, because the heroes are unlocked from this
// database's own CardList. CharTbl is carried over before the unlocking, as UpdateTblInfo writes 0
// as well as 1 and would lock them again.
void SqliteDatabase::CarryOver(SqliteDatabase& old) {
    for (const SharedRow& card : old.RowsOf("CardList", {"Barcode", "Scanned"})) {
        ExecuteNonQuery("UPDATE CardList SET Scanned = ? WHERE Barcode = ?",
                        {(*card)["Scanned"], (*card)["Barcode"]});
    }
    UpdateTblInfo(old, "CharTbl");
    for (const SharedRow& card : RowsOf("CardList", {"Scanned"})) {
        if (card->Flag("Scanned")) UnlockHeroesOf(*card);
    }
    UpdateTblInfo(old, "StampTbl");
    for (const SharedRow& slot : old.RowsOf("ScanHistory", {"No"})) {
        // A null keeps the new file's value, and a column that the old file lacks reads as null. A
        // slot with CharNo 5 and no IsFavorite thus sets CharNo to 5 and leaves IsFavorite alone.
        UpdateGuarded(
            "UPDATE ScanHistory SET CharNo = coalesce(?, CharNo), HensinActed = coalesce(?, HensinActed), "
            "IsFavorite = coalesce(?, IsFavorite) WHERE No = ?",
            {(*slot)["CharNo"], (*slot)["HensinActed"], (*slot)["IsFavorite"], (*slot)["No"]});
    }
}

// A table or column that an older file lacks has nothing to carry over.
std::vector<SharedRow> SqliteDatabase::RowsOf(std::string_view table,
                                              std::initializer_list<std::string_view> columns) {
    const ResultTable present =
        ExecuteQuery("SELECT name FROM pragma_table_info(?)", {std::string(table)}).value();
    for (const std::string_view column : columns) {
        const auto isColumn = [column](const SharedRow& row) { return row->Text("name") == column; };
        if (std::ranges::none_of(present.Rows, isColumn)) return {};
    }
    return ExecuteQuery(fmt::format("SELECT * FROM {} ORDER BY rowid", table)).value().Rows;
}

void SqliteDatabase::UpdateTblInfo(SqliteDatabase& old, std::string_view table) {
    const std::string statement = fmt::format("UPDATE {} SET UnLocked = ? WHERE Enum = ?", table);
    for (const SharedRow& row : old.RowsOf(table, {"Enum", "UnLocked"})) {
        UpdateGuarded(statement, {row->Flag("UnLocked") ? 1 : 0, (*row)["Enum"]});
    }
}

// The card's own character, and that of every stamp that uses its creature's toy code.
void SqliteDatabase::UnlockHeroesOf(const ResultRow& card) {
    const auto unlock = [this](CHAR_NO charNo) {
        if (charNo == CHAR_NO::NONE) return;
        // IS NOT also matches a null, which <> would not, and a hero already unlocked is not
        // written again.
        UpdateGuarded("UPDATE CharTbl SET UnLocked = 1 WHERE Enum = ? AND UnLocked IS NOT 1",
                      {static_cast<int>(charNo)});
    };
    unlock(CardListDBMgr::GetCharNoFromBarcode(card));

    const std::string nadrelNo = card.Text("NadrelNo");
    if (nadrelNo == "NONE") return;
    const ResultTable creatures =
        ExecuteQuery("SELECT ToyCodeNo FROM NadrelTbl WHERE Value = ? ORDER BY rowid", {nadrelNo}).value();
    if (creatures.Rows.empty()) return Log::Error("NadrelTbl has no row {}", nadrelNo);

    const ResultTable stamps =
        ExecuteQuery("SELECT CharNo FROM StampTbl WHERE NadrelNo1 = ?1 OR NadrelNo2 = ?1",
                     {creatures[0]->Text("ToyCodeNo")})
            .value();
    for (const SharedRow& stamp : stamps.Rows) unlock(CardListDBMgr::GetCharNoFromBarcode(*stamp));
}

void SqliteDatabase::UpdateGuarded(std::string_view statement, Values values) try {
    ExecuteNonQuery(statement, values);
} catch (const SqliteError& error) {
    // A row that SQLite rejects is logged and passed over, and the transaction goes on. A storage
    // error would hit the other rows too, so it ends the migration.
    if (error.IsStorageError()) throw;
    Log::Error("error ⇒{}", statement);
}

void SqliteDatabase::DeleteDBFile(const std::string& dbName) {
    RemoveDatabase(PersistentPath(dbName));
    fs::remove(PersistentPath(VerText));
}

void SqliteDatabase::DeleteDB(const std::string& dbName) {
    Close();
    DeleteDBFile(dbName);
    // Opening throws while the path is empty, so this object runs no further statement.
    pathDB.clear();
}
