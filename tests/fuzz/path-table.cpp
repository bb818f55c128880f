// The packed table of asset paths, as the application opens it from its read-only folder.

#include "Sandbox.h"
#include "content/tables/QelPartialStringPacker.h"

using QelEngineBase::QelPartialStringPacker;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Sandbox sandbox;
    const auto file = sandbox.Write("shipped.psp", fuzz::AsBytes(data, size));

    QelPartialStringPacker table(file.string());
    for (int index = -1; index <= table.Length(); ++index) {
        if (const std::optional<std::string> text = table.Get(index)) table.IndexOf(*text);
    }
    table.IndexOf("Fonts/MPlus.otf");
    return 0;
}
