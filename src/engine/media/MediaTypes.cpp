/*
 * Registers the media components and ties file extensions to the code that turns their bytes into
 * assets. Sounds and films share ClipKind, while a mixer is built in a single step from binary
 * data.
 */
#include "engine/media/MediaTypes.h"

#include "engine/assets/AssetKinds.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"

namespace engine {
namespace {

template <class Clip>
AssetKind ClipKind() {
    // The first step moves the bytes into a clip, and the second only takes the finished list out
    // of the std::any.
    return {[](AssetFile& file) -> std::any { return AssetList{Clip::FromBytes(std::move(file.bytes))}; },
            [](AssetFile&, std::any& decoded) { return std::any_cast<AssetList>(std::move(decoded)); }};
}

}  // namespace

void RegisterMediaTypes() {
    RegisterTypes<AudioSource, VideoPlayer>();
    for (const char* extension : {".wav", ".ogg"}) RegisterAssetKind(extension, ClipKind<AudioClip>());
    for (const char* extension : {".mp4", ".webm", ".mkv"})
        RegisterAssetKind(extension, ClipKind<VideoClip>());
    RegisterAssetKind(".mixer", {.build = [](AssetFile& file, std::any&) {
                          return AudioMixer::FromData(Data::FromBinary(file.bytes));
                      }});
}

}  // namespace engine
