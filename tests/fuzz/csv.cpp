// A table in a CSV file, in any of the encodings that a byte-order mark may select.

#include "Sandbox.h"
#include "util/tables/CSVLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Sandbox sandbox;
    const std::string path = sandbox.Write("table.csv", fuzz::AsBytes(data, size)).string();

    CSVLoader loader;
    if (const std::optional<Table> table = loader.Read(path, {u'#', u'／'})) {
        for (int row = 0; row <= table->RowCount(); ++row) {
            for (const std::string& column : table->ColumnNames()) {
                try {
                    (*table)(row, column);
                } catch (const std::runtime_error&) {
                    // A row that a later comment line left without cells.
                }
            }
        }
        loader.Write((sandbox.Path() / "written.csv").string(), *table);
    }
    CSVLoader::Read(path, ";、\t", Encoding::ShiftJIS);
    return 0;
}
