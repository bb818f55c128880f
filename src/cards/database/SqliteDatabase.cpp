/*
 * Runs SQL over one SQLite connection that is opened on demand and closed by the call that opened
 * it. Queries, commands and scripts all end in Run, which prepares, binds, steps and finalizes a
 * single statement inside Connected. Connected reuses an open connection, and InTransaction relies
 * on that to keep BEGIN, the work's statements and COMMIT on the same one. Failures leave as
 * SqliteError with SQLite's result code.
 */
#include "cards/database/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

// A null matches no branch and needs none, since SQLite treats an unbound parameter as null.
void Bind(sqlite3_stmt* statement, int index, const Cell& value) {
    if (const auto* integer = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, index, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC means that SQLite does not copy the bytes, so the cell must live until the
        // statement is finalized. The caller's value list does, as Run finalizes before it
        // returns.
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else if (const auto* blob = std::get_if<std::vector<uint8_t>>(&value)) {
        sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_STATIC);
    }
}

Cell ReadCell(sqlite3_stmt* statement, int column) {
    // The type is read first, because a later column access may convert the value and leave its
    // type undefined.
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    if (type == SQLITE_NULL) return {};

    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
    const uint8_t* end = bytes + sqlite3_column_bytes(statement, column);
    if (type == SQLITE_TEXT) return std::string(bytes, end);
    return std::vector<uint8_t>(bytes, end);
}

}  // namespace

bool SqliteError::IsStorageError() const {
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_NOMEM ||
           code == SQLITE_READONLY || code == SQLITE_CORRUPT;
}

std::optional<ResultTable> SqliteDatabase::ExecuteQuery(std::string_view statement, Values values) {
    return Run(statement, values, "Could not read the query's rows.");
}

void SqliteDatabase::ExecuteNonQuery(std::string_view statement, Values values) {
    Run(statement, values, "Could not execute SQL statement.");
}

void SqliteDatabase::ExecuteScript(std::string_view script) {
    for (const std::string_view statement : engine::Split(script, ';')) {
        // A blank piece, such as one after the last semicolon, would compile to a null handle, and
        // stepping that fails with SQLITE_MISUSE.
        if (!engine::Trim(statement).empty()) ExecuteNonQuery(statement);
    }
}

// Closing the connection rolls back a transaction that is still open.
void SqliteDatabase::InTransaction(const std::function<void()>& work) {
    if (!m_CanExQuery) return work();
    Connected([&] {
        // The work must not start a transaction of its own, as SQLite refuses a BEGIN inside
        // another. If it throws, COMMIT is not reached.
        ExecuteNonQuery("BEGIN");
        work();
        ExecuteNonQuery("COMMIT");
    });
}

void SqliteDatabase::Open() {
    if (_connection) throw SqliteError("There is already an open connection", SQLITE_MISUSE);
    // SQLite would take an empty path for a new, temporary database.
    if (pathDB.empty()) throw SqliteError("SQLite database is not open.", SQLITE_CANTOPEN);
    // Without SQLITE_OPEN_CREATE a missing file is an error and not a new, empty database.
    const int result = sqlite3_open_v2(pathDB.c_str(), &_connection, SQLITE_OPEN_READWRITE, nullptr);
    if (result == SQLITE_OK) return;
    Close();
    throw SqliteError("Could not open database file: " + pathDB.string(), result);
}

void SqliteDatabase::Close() {
    sqlite3_close(std::exchange(_connection, nullptr));
}

void SqliteDatabase::Connected(const std::function<void()>& work) {
    if (_connection) return work();
    Open();
    // The deleter closes the connection, not the object, and also runs when the work throws.
    // Nested calls have returned above and leave the closing to the outermost one.
    const std::unique_ptr<SqliteDatabase, void (*)(SqliteDatabase*)> closer(
        this, [](SqliteDatabase* db) { db->Close(); });
    work();
}

std::optional<ResultTable> SqliteDatabase::Run(std::string_view statement, Values values,
                                               const char* stepFailure) {
    if (!m_CanExQuery) {
        engine::Log::Error("ERROR: Can't execute the query, verify DB origin file");
        return std::nullopt;
    }

    ResultTable table;
    Connected([&] {
        sqlite3_stmt* handle = nullptr;
        int result = sqlite3_prepare_v2(_connection, statement.data(), static_cast<int>(statement.size()),
                                        &handle, nullptr);
        if (result != SQLITE_OK) throw SqliteError(sqlite3_errmsg(_connection), result);
        std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> prepared(handle, sqlite3_finalize);

        int index = 0;
        for (const Cell& value : values) Bind(handle, ++index, value);
        const int width = sqlite3_column_count(handle);
        for (int i = 0; i < width; ++i) table.Columns.emplace_back(sqlite3_column_name(handle, i));

        const auto columns = std::make_shared<const std::vector<std::string>>(table.Columns);
        while ((result = sqlite3_step(handle)) == SQLITE_ROW) {
            std::vector<Cell> cells;
            cells.reserve(width);
            for (int i = 0; i < width; ++i) cells.push_back(ReadCell(handle, i));
            table.Rows.push_back(std::make_shared<ResultRow>(columns, std::move(cells)));
        }
        if (result != SQLITE_DONE) throw SqliteError(stepFailure, result);
        // Released first, so that the handle is finalized once. On a throw the unique_ptr does it,
        // before Connected closes the connection.
        result = sqlite3_finalize(prepared.release());
        if (result != SQLITE_OK) throw SqliteError("Could not finalize SQL statement.", result);
    });
    return table;
}
