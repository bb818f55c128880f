#pragma once

#include "content/loader/QelAssetInstance.h"

// The handles and loaders of each kind of asset. Code that reads an asset includes that kind's own header.

namespace engine {
class AnimationClip;
class AudioClip;
class AudioMixer;
class Font;
class SceneOperation;
class Sprite;
class Template;
class Texture;
class TimelineAsset;
class VideoClip;
}  // namespace engine

namespace QelEngineBase {

class QelAssetBundleTable;

template <class T>
class QelTypedLoader : public QelAssetLoader {
public:
    using Substance = T;

    QelTypedLoader(ASSET_PATH FilePath, ASSET_BANDLE_NAME AssetBundleName,
                   std::optional<std::string> AssetName, LOAD_MODE LoadMode)
        : QelAssetLoader(std::move(FilePath), std::move(AssetBundleName), std::move(AssetName), IsT,
                         LoadMode) {}

private:
    static bool IsT(const engine::Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }
};

/// Neither waits for the package loader nor loads the bundles that its own depends on.
template <class T>
class QelStandaloneLoader : public QelTypedLoader<T> {
public:
    using QelTypedLoader<T>::QelTypedLoader;

private:
    QelAssetLoader::JOBNO NextJob() override {
        using enum QelAssetLoader::JOBNO;
        return this->CurrentJobno() == DEPENDENCE_READ_A ? DEPENDENCE_LOAD : QelAssetLoader::NextJob();
    }
};

template <class Loader>
class QelTypedInstance : public QelAssetInstance {
public:
    QelTypedInstance(const ASSET_PATH& FilePath, LOAD_MODE LoadMode)
        : QelAssetInstance(FilePath, CreateAssetBundleName(FilePath)) {
        Attach<Loader>(LoadMode);
    }

    /// Null after a failure. Throws before the load has ended, and after Dispose.
    std::shared_ptr<typename Loader::Substance> GetSubstance() const {
        return std::dynamic_pointer_cast<typename Loader::Substance>(EndedLoader().GetSubstance());
    }
};

using QelTemplateLoader = QelTypedLoader<engine::Template>;
using QelSpriteLoader = QelTypedLoader<engine::Sprite>;
using QelVideoLoader = QelTypedLoader<engine::VideoClip>;
using QelTextureLoader = QelTypedLoader<engine::Texture>;
using QelFontLoader = QelTypedLoader<engine::Font>;
using QelTextAssetLoader = QelTypedLoader<engine::TextAsset>;
using QelAudioMixerLoader = QelTypedLoader<engine::AudioMixer>;
using QelTimelineAssetLoader = QelTypedLoader<engine::TimelineAsset>;
using QelAnimationClipLoader = QelStandaloneLoader<engine::AnimationClip>;
using QelAssetBundleTableLoader = QelStandaloneLoader<QelAssetBundleTable>;
template <class T>
using QelExcelTableLoader = QelTypedLoader<T>;
template <class T>
using QelDataAssetLoader = QelTypedLoader<T>;

class QelAudioClipLoader : public QelTypedLoader<engine::AudioClip> {
public:
    using QelTypedLoader::QelTypedLoader;

    /// A clip's bundle stays while the clip is in use.
    bool SweepCounterUpdate() override { return true; }
};

/// A texture loader that clears its bundle's unload flag.
class QelPpbTextureLoader : public QelTypedLoader<engine::Texture> {
public:
    QelPpbTextureLoader(ASSET_PATH FilePath, ASSET_BANDLE_NAME AssetBundleName,
                        std::optional<std::string> AssetName, LOAD_MODE LoadMode);
};

/// Loads only the scene's bundles.
class QelSceneLoader : public QelAssetLoader {
public:
    QelSceneLoader(ASSET_PATH FilePath, ASSET_BANDLE_NAME AssetBundleName,
                   std::optional<std::string> AssetName, LOAD_MODE LoadMode);

private:
    JOBNO FirstJob() const override { return JOBNO::DEPENDENCE_READ_A; }
    JOBNO NextJob() override;
};

/// Loads one bundle and nothing else.
class QelVoidLoader : public QelAssetLoader {
public:
    QelVoidLoader(ASSET_BANDLE_NAME AssetBundleName, LOAD_MODE LoadMode)
        : QelAssetLoader(std::move(AssetBundleName), LoadMode) {}

private:
    JOBNO FirstJob() const override { return JOBNO::ASSET_BUNDLE_LOADING; }
    JOBNO NextJob() override;
};

// The kinds that are held as fields are classes, so that a header can declare them ahead.

class QelTemplateInstance : public QelTypedInstance<QelTemplateLoader> {
public:
    using QelTypedInstance::QelTypedInstance;
};

class QelSpriteInstance : public QelTypedInstance<QelSpriteLoader> {
public:
    using QelTypedInstance::QelTypedInstance;

    /// One entry for each asset in the picture's file, null where that is no sprite. Empty after a failure.
    std::vector<std::shared_ptr<engine::Sprite>> GetSubstances() const;
};

class QelAudioClipInstance : public QelTypedInstance<QelAudioClipLoader> {
public:
    using QelTypedInstance::QelTypedInstance;
};

class QelVideoInstance : public QelTypedInstance<QelVideoLoader> {
public:
    using QelTypedInstance::QelTypedInstance;
};

using QelTextureInstance = QelTypedInstance<QelTextureLoader>;
using QelPpbTextureInstance = QelTypedInstance<QelPpbTextureLoader>;
using QelFontInstance = QelTypedInstance<QelFontLoader>;
using QelTextAssetInstance = QelTypedInstance<QelTextAssetLoader>;
using QelAudioMixerInstance = QelTypedInstance<QelAudioMixerLoader>;
using QelTimelineAssetInstance = QelTypedInstance<QelTimelineAssetLoader>;
using QelAnimationClipInstance = QelTypedInstance<QelAnimationClipLoader>;
template <class T>
using QelExcelTableInstance = QelTypedInstance<QelExcelTableLoader<T>>;
template <class T>
using QelDataAssetInstance = QelTypedInstance<QelDataAssetLoader<T>>;

class QelAssetBundleTableInstance : public QelAssetInstance {
public:
    QelAssetBundleTableInstance(const ASSET_PATH& FilePath, LOAD_MODE LoadMode);

    /// Null also before the load has ended.
    std::shared_ptr<QelAssetBundleTable> GetSubstance() const;
};

/// Once IsLoadEnd is true: LoadAsync, wait for IsAsyncEnd, Play, wait for IsPlaying.
class QelSceneInstance : public QelAssetInstance {
public:
    QelSceneInstance(const ASSET_PATH& FilePath, LOAD_MODE LoadMode);

    /// Starts the scene's load, with its activation held back.
    void LoadAsync(bool IsAdditive);
    /// Ready for Play, or failed.
    bool IsAsyncEnd() const;
    void Play();
    /// The scene is loaded and awake.
    bool IsPlaying() const;
    /// Null before LoadAsync, and when the bundle lacks the scene.
    const std::shared_ptr<engine::SceneOperation>& Operation() const { return m_AsyncOpe; }

private:
    std::shared_ptr<engine::SceneOperation> m_AsyncOpe;
};

/// Keeps a bundle loaded. Loaders hold these for the bundles that theirs depends on.
class QelVoidInstance : public QelAssetInstance {
public:
    QelVoidInstance(const ASSET_BANDLE_NAME& AssetBundleName, LOAD_MODE LoadMode);
};

}  // namespace QelEngineBase
