#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "cards/database/ResultTable.h"

struct sqlite3;

class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int resultCode) : std::runtime_error(message), code(resultCode) {}

    /// The disk failed, rather than this one statement.
    bool IsStorageError() const;

    int code;
};

/// The user's card database. Constructing it installs the shipped file, or carries the user's progress into a
/// newer one. Either happens in a temporary file that then takes the old one's place, so whenever the process
/// dies or the disk fills, the progress is in one whole file.
///
/// No connection is held between statements. Values are bound to the statement's "?"; errors throw.
class SqliteDatabase {
public:
    using Values = std::initializer_list<Cell>;

    /// The file that holds the installed version.
    static constexpr std::string_view VerText = "Ver";

    explicit SqliteDatabase(const std::string& dbName);
    SqliteDatabase(const SqliteDatabase&) = delete;
    ~SqliteDatabase() { Close(); }

    /// False when nothing could be installed. Statements are then logged and skipped, and queries give
    /// nothing.
    bool CanExQuery() const { return m_CanExQuery; }
    bool IsConnectionOpen() const { return _connection != nullptr; }

    std::optional<ResultTable> ExecuteQuery(std::string_view statement, Values values = {});
    void ExecuteNonQuery(std::string_view statement, Values values = {});
    /// Splits at every ";".
    void ExecuteScript(std::string_view script);
    /// The statements that `work` runs are kept all, or none if it throws.
    void InTransaction(const std::function<void()>& work);
    void Close();

    /// Deletes the database and the version file, so that the next construction installs afresh.
    static void DeleteDBFile(const std::string& dbName);
    void DeleteDB(const std::string& dbName);

private:
    struct AsItIs {};

    /// Only opens that file.
    SqliteDatabase(AsItIs, std::filesystem::path path) : pathDB(std::move(path)) {}

    void Open();
    /// Runs `work` on the open connection, or on one opened for it.
    void Connected(const std::function<void()>& work);
    std::optional<ResultTable> Run(std::string_view statement, Values values, const char* stepFailure);

    void Install(const std::string& dbName, bool keepProgress);
    bool IsDatabase();
    /// Writes the shipped file to pathDB.
    void CopySrcDB(const std::string& sourcePath);

    // The migration; this object is the new database.
    void CarryOver(SqliteDatabase& old);
    std::vector<SharedRow> RowsOf(std::string_view table, std::initializer_list<std::string_view> columns);
    void UpdateTblInfo(SqliteDatabase& old, std::string_view table);
    void UnlockHeroesOf(const ResultRow& card);
    void UpdateGuarded(std::string_view statement, Values values);

    bool m_CanExQuery = true;
    sqlite3* _connection = nullptr;
    std::filesystem::path pathDB;
    /// The version that this object installs.
    std::string DB_VERSION;
};
