/*
 * Gets a clip by sound number, from the resources or through the package loader, and writes a
 * one-file bundle, enciphered, to the place where the loader looks for the bundle that lists a
 * given path.
 */
#include "SoundTest.h"

#include "content/QelPackageLoader.h"
#include "content/QelSeekableAesStream.h"
#include "content/tables/QelAssetBundleTable.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Settings.h"

std::shared_ptr<engine::AudioClip> SoundTest::ClipOf(int soundNo) {
    const ASSET_PATH path = Sound().GetSoundPath(soundNo);
    if (path.UseResources()) return engine::AssetLibrary::Get().LoadResource<engine::AudioClip>(path.Text());
    const auto handle = QelEngineBase::QelPackageLoader::I()->LoadAudioClipAsync(path);
    WaitFor(*handle);
    const auto clip = handle->GetSubstance();
    // The clip is taken out before the handle is disposed of; the shared pointer then keeps it for
    // the caller.
    handle->Dispose();
    return clip;
}

void SoundTest::ReplaceBundle(const ASSET_PATH& listed, const char* extension, engine::Bytes file) {
    using namespace engine;
    const auto table = QelEngineBase::QelPackageLoader::I()->GetAssetBundleTable();
    const std::string name = table->GetAssetBundleName(table->FilePath2AbIdx(listed));
    const std::string path = std::filesystem::path(listed.Text()).replace_extension(extension);
    const auto plain =
        std::make_shared<MemoryStream>(Bundle::Pack({Bundle::Compress({path, std::move(file)})}));
    // The bundle's name is both the file name and an input of the cipher stream, so the two have
    // to agree.
    WriteFile(
        m_DataFolder / "Assets" / name,
        QelEngineBase::QelSeekableAesStream(plain, Settings::Get("CONTENT_PASSWORD"), name).ReadToEnd());
}
