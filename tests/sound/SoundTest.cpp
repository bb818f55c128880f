#include "SoundTest.h"

#include "content/QelPackageLoader.h"

std::shared_ptr<engine::AudioClip> SoundTest::ClipOf(int soundNo) {
    const ASSET_PATH path = Sound().GetSoundPath(soundNo);
    if (path.UseResources()) return engine::AssetLibrary::Get().LoadResource<engine::AudioClip>(path.Text());
    const auto handle = QelEngineBase::QelPackageLoader::I()->LoadAudioClipAsync(path);
    WaitFor(*handle);
    const auto clip = handle->GetSubstance();
    handle->Dispose();
    return clip;
}
