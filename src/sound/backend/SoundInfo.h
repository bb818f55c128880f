#pragma once

#include <memory>
#include <string>

#include "content/ASSET_PATH.h"

namespace engine {
class AudioClip;
}

namespace QelEngineBase {
class QelAudioClipInstance;
}

/// The back end's record of one loaded file.
class SoundInfo {
public:
    static constexpr int ID_ERROR = -1;
    static constexpr float VOLUME_DEFAULT = 1;
    static constexpr float VOLUME_MIN = 0;
    static constexpr float VOLUME_MAX = 1;
    static constexpr float SPEED_DEFAULT = 1;
    static constexpr float SPEED_MIN = 0;
    static constexpr float SPEED_MAX = 10;

    SoundInfo(int id, std::string name, ASSET_PATH path)
        : m_Id(id), m_ResourceName(std::move(name)), m_ResourcePath(std::move(path)) {}
    virtual ~SoundInfo() = default;

    int Id() const { return m_Id; }
    /// The file's name, with its extension.
    const std::string& ResourceName() const { return m_ResourceName; }
    const ASSET_PATH& ResourcePath() const { return m_ResourcePath; }
    virtual bool IsLoadEnd() const { return m_IsLoadEnd; }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

protected:
    bool m_IsLoadEnd = false;

private:
    int m_Id;
    std::string m_ResourceName;
    ASSET_PATH m_ResourcePath;
    float m_Volume = VOLUME_DEFAULT;
    float m_Speed = SPEED_DEFAULT;
};

/// A record that owns either a package handle or a clip.
class SoundInfoEngine : public SoundInfo {
public:
    /// Holds a slot while a routine loads its file. It never reports loaded.
    static const std::shared_ptr<SoundInfoEngine>& Void();

    SoundInfoEngine(const ASSET_PATH& path, int id);
    SoundInfoEngine(const ASSET_PATH& path, int id,
                    std::shared_ptr<QelEngineBase::QelAudioClipInstance> inst);
    SoundInfoEngine(const ASSET_PATH& path, int id, std::shared_ptr<engine::AudioClip> clip);

    bool IsLoadEnd() const override;
    /// Null until the load has ended.
    std::shared_ptr<engine::AudioClip> Clip() const;
    /// Seconds; 0 without a clip.
    float Length() const;

    /// Gives up the handle or the clip. A source that plays it goes on.
    virtual void Dispose();
    /// For a clip made at run time, which goes with its last holder.
    void Destory() { Dispose(); }

private:
    std::shared_ptr<QelEngineBase::QelAudioClipInstance> m_AudioClipInstance;
    std::shared_ptr<engine::AudioClip> m_AudioClip;
};
