#pragma once

#include "content/QelPackageLoader.h"
#include "core/system/QelThreadBase.h"

namespace QelEngineBase {

/// Collects the catalog's packages that need installing.
class QelPackageLoader::ValidationThread : public QelThreadBase {
public:
    explicit ValidationThread(QelPackageLoader& packageLoader)
        : QelThreadBase("ValidationThread"), m_PackageLoader(packageLoader) {}
    ~ValidationThread() override { Join(); }

private:
    void ThreadMain() override {
        for (PackageFileInfo& package : m_PackageLoader.m_PackageCatalog.PackageList) {
            if (!m_PackageLoader.ValidatePackage(package)) m_InstallQueue.push_back(package);
        }
    }

    QelPackageLoader& m_PackageLoader;
    std::vector<PackageFileInfo> m_InstallQueue;
};

}  // namespace QelEngineBase
