#include "content/package/PackageCatalog.h"

#include "content/package/QelEncryptKeyword.h"
#include "content/package/QelVariableCrasher.h"
#include "content/package/ValidationThread.h"
#include "content/tables/ContentJson.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "util/text/QelStringUtil.h"

// The package loader's operations on its catalog.

using namespace engine;
namespace fs = std::filesystem;

namespace QelEngineBase {
namespace {

using LABEL = QelEncryptKeyword::LABEL;

/// A text made from a keyword. It is wiped when it goes.
struct SecretText {
    ~SecretText() { QelVariableCrasher::Erase(text); }
    std::string text;
};

SecretText PackageFolder() {
    const SecretText name{QelEncryptKeyword::GetString(LABEL::PACKAGE_LOADER_PATH)};
    return {QelStringUtil::PathCombineSafe(Folders::Current().persistent, name.text)};
}

SecretText CatalogFile() {
    const SecretText name{QelEncryptKeyword::GetString(LABEL::PACKAGE_LOADER_CATALOG)};
    return {QelStringUtil::PathCombineSafe(PackageFolder().text, name.text)};
}

bool DeleteFile(const fs::path& path) {
    return fs::is_regular_file(path) && fs::remove(path);
}

std::optional<PackageCatalog> ReadCatalog() try {
    const std::optional<Bytes> text = ReadFile(CatalogFile().text);
    return text ? std::optional(FromJson<PackageCatalog>(*text)) : std::nullopt;
} catch (const DataError&) {
    return std::nullopt;
}

}  // namespace

const PackageCatalog& QelPackageLoader::Catalog() {
    WaitForValidation();
    return m_PackageCatalog;
}

bool QelPackageLoader::LoadCatalog() {
    WaitForValidation();
    std::optional<PackageCatalog> catalog = ReadCatalog();
    if (!catalog) return false;
    if (catalog->FileVersion != PackageCatalog::CATALOG_FILE_VERSION) {
        Reset();
        return false;
    }
    for (PackageFileInfo& package : catalog->PackageList) {
        package.PackagePath =
            QelStringUtil::PathCombineSafe(Folders::Current().persistent, package.PackagePath);
    }
    m_PackageCatalog = std::move(*catalog);
    return true;
}

bool QelPackageLoader::SaveCatalog() {
    PackageCatalog stored = m_PackageCatalog.Clone();
    const std::string& root = Folders::Current().persistent;
    for (PackageFileInfo& package : stored.PackageList) {
        if (package.PackagePath.starts_with(root)) package.PackagePath.erase(0, root.size());
    }
    WriteFile(CatalogFile().text, ToJson(stored));
    return true;
}

void QelPackageLoader::SaveCatalogIfChanged() {
    if (m_CatalogDirtyFlag.exchange(false)) SaveCatalog();
}

bool QelPackageLoader::DeletePackage() {
    for (const PackageFileInfo& package : m_PackageCatalog.PackageList) DeleteFile(package.PackagePath);
    return true;
}

bool QelPackageLoader::DeleteCatalog() {
    m_PackageCatalog = {};
    m_CatalogDirtyFlag = false;
    return DeleteFile(CatalogFile().text);
}

void QelPackageLoader::Reset() {
    WaitForValidation();
    DeletePackage();
    DeleteCatalog();
}

void QelPackageLoader::SetResouceEnv(std::string ResourcePath, int16_t LatestVersion) {
    m_PackageCatalog.ResourcePath = std::move(ResourcePath);
    m_PackageCatalog.LatestVersion = LatestVersion;
    m_CatalogDirtyFlag = true;
}

void QelPackageLoader::Register(const std::string& PackageName, const std::string& ExpirationDate) {
    WaitForValidation();
    std::vector<PackageFileInfo>& list = m_PackageCatalog.PackageList;
    list.insert(list.begin(),
                {.PackageName = PackageName,
                 .PackagePath = QelStringUtil::PathCombineSafe(PackageFolder().text, PackageName),
                 .ExpirationDate = ExpirationDate});
    m_CatalogDirtyFlag = true;
}

bool QelPackageLoader::ValidatePackage(PackageFileInfo& p) {
    if (fs::is_regular_file(p.PackagePath)) {
        const auto length = static_cast<int64_t>(fs::file_size(p.PackagePath));
        if (p.PackageSize <= 0) {
            p.PackageSize = length;
            m_CatalogDirtyFlag = true;
        }
        if (length == p.PackageSize) return true;
    }
    DeleteFile(p.PackagePath);
    const SecretText folder{fs::path(p.PackagePath).parent_path()};
    fs::create_directories(folder.text);
    return false;
}

void QelPackageLoader::InsertInstallQueue(PackageFileInfo& p) {
    if (!ValidatePackage(p)) m_InstallQueue.push_back(p);
}

void QelPackageLoader::FullInstall() {
    if (m_ValidationThread) return;
    m_DownloadProgress = m_BindProgress = m_ManifestProgress = 0.0f;
    m_ValidationThread = std::make_unique<ValidationThread>(*this);
    m_ValidationThread->Begin();
}

void QelPackageLoader::WaitForValidation() {
    if (m_ValidationThread) m_ValidationThread->Join();
}

void QelPackageLoader::ReapValidation() {
    if (!m_ValidationThread || !m_ValidationThread->IsEnd()) return;
    m_ValidationThread = nullptr;
    m_InstallQueue.clear();
}

}  // namespace QelEngineBase
