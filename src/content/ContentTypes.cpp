/*
 * Registers the package loader and the content tables with the engine, so that all of them are
 * made known together.
 */
#include "content/ContentTypes.h"

#include "content/QelPackageLoader.h"
#include "content/tables/QelAssetBundleTable.h"
#include "content/tables/ToolSheets.h"

using namespace QelEngineBase;

void RegisterContentTypes() {
    engine::RegisterTypes<QelPackageLoader, QelAssetBundleTable, Entity_EncryptKeyword_keyword,
                          Entity_MasteringFileList_Target>();
}
