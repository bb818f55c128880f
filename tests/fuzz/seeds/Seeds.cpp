// Writes the seeds of the binary formats, with the writers that the packer uses:
//   fuzz-seeds FOLDER      FOLDER/bundle/ and FOLDER/path-table/

#include "devtools/build/QelPartialStringPackerGenerator.h"
#include "engine/assets/Bundle.h"

using namespace engine;

namespace {

// Param maps assets to bundles, and the place in Dependence is the bundle's number. Bundle 1 needs
// 2, and 2 needs 1 and 0, so the seed already contains a circle.
const Data kTable = Data::FromYaml(R"(
type: QelAssetBundleTable
Param: {1: 1, 2: 2, 7: 1}
Dependence: [{AssetBundleList: []}, {AssetBundleList: [2]}, {AssetBundleList: [1, 0]}]
)",
                                   "table");

// The child brings an anchored rect, tagged text and a sprite path, so mutations start from a
// template that reaches several component readers.
const Data kCard = Data::FromYaml(R"(
name: Card
layer: UI
position: [0, 1, 0]
children:
  - name: Face
    rect: {anchor: top-right, size: [64, 32]}
    RichTextLabel: {text: "<b>Knight</b>", fontSize: 20}
    Image: {sprite: Cards/face.png, color: "#F6EFDC"}
)",
                                  "card");

// The entries differ in shape on purpose of coverage: the template lists Cards/name.txt as a
// dependency, the text carries meta data, and the JSON file has neither.
Bytes ContentBundle() {
    const Data meta = Data::FromYaml("border: [4, 4, 4, 4]", "meta");
    return Bundle::Pack({Bundle::Compress({"Cards/card.template", kCard.ToBinary(), {}, {"Cards/name.txt"}}),
                         Bundle::Compress({"Cards/name.txt", "Knight", meta, {}}),
                         Bundle::Compress({"Cards/list.json", R"({"a": [1, 2]})", {}, {}})});
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    WriteFile(path, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    Write(folder / "bundle/table.engine3d",
          Bundle::Pack({Bundle::Compress({"QelAssetBundleDB.autogen.asset", kTable.ToBinary()})}));
    Write(folder / "bundle/content.engine3d", ContentBundle());
    // The fuzz target packs these itself: "F", the kind of file, and its bytes.
    Write(folder / "bundle/table.file", Bytes{'F', '\0'} + kTable.ToBinary());
    // The target drops the F and takes the next byte modulo its four paths: 1 gives
    // Cards/card.template, and the 0 above gives the table. The braces list single characters, so
    // that the 0 is kept as a byte and does not end a string.
    Write(folder / "bundle/card.file", Bytes{'F', '\1'} + kCard.ToBinary());

    // Write makes the folders for its own files, but the generator is handed bare paths, so their
    // folder is made first.
    std::filesystem::create_directories(folder / "path-table");
    using QelEngineBaseEditor::QelPartialStringPackerGenerator;
    // The texts include an empty one and one outside ASCII, so that lengths in bytes and in
    // characters differ.
    QelPartialStringPackerGenerator::Generate("", (folder / "path-table/paths.psp").string(), "ASSET_IDX",
                                              {"", "Fonts/MPlus.otf", "Cards/card.template", "星.png"});
    // A table without entries is the smallest valid input, where index 0 is already past the end.
    QelPartialStringPackerGenerator::Generate("", (folder / "path-table/empty.psp").string(), "ASSET_IDX",
                                              {});
    return 0;
}
