#pragma once

#include <atomic>

#include "artwork/table/GameTable.h"
#include "common/Generator.h"
#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneNode.h"

namespace tools {
class ContentSources;
}

namespace artwork {

/// A running engine with a camera, which reads the assets and the generated models straight from their
/// folders. Only one may exist at a time.
class Studio {
public:
    Studio(const tools::Generator& generator, engine::Vector2Int size);
    ~Studio();

    /// Stands for a character's model, materials and motions in a cache key.
    static std::string Fingerprint(const tools::Generator& generator, const Hero& hero);
    /// The same for the stage.
    static std::string StageFingerprint(const tools::Generator& generator);

    /// Instantiates a template.
    engine::Ref<engine::SceneNode> Spawn(std::string_view yaml, engine::SceneNode* parent = nullptr);
    engine::Camera& GetCamera() const { return *m_Camera; }
    void Aim(engine::Vector3 from, engine::Vector3 at, float fieldOfView, float roll = 0.0f);
    /// Steps the engine by a frame and draws it. The picture is opaque.
    engine::Bitmap Shoot();
    /// The same on a transparent background, drawn at twice the size for smoother lines.
    engine::Bitmap ShootCutOut();

private:
    /// The engine logs mistakes and carries on, but a picture with something missing must not be cached.
    void ThrowIfFailed() const;

    engine::Log::Sink m_PreviousSink;
    std::atomic<bool> m_Failed = false;
    std::shared_ptr<const tools::ContentSources> m_Sources;
    engine::Engine m_Engine;
    engine::Ref<engine::Camera> m_Camera;
    engine::Vector2Int m_Size;
};

/// A knight or the golem in a studio.
class Actor {
public:
    enum class Face { Calm, Glad, Stern, Shouting, Hurt, Surprised, Laughing, Asleep };

    Actor(Studio& studio, const Hero& hero);

    engine::SceneNode& Node() const { return *m_Node; }
    engine::Vector3 PositionOf(std::string_view bone) const { return m_Node->Search(bone)->Position(); }

    void Pose(const std::string& motion, float seconds);
    void SetFace(Face face);
    void SetArmed(bool armed);
    void SetOutline(float size);
    /// From its own colours at 0 to a figure of pure light at 1.
    void SetRadiance(engine::Color light, float amount);

private:
    engine::Ref<engine::SceneNode> m_Node;
    std::string m_MotionFile;
    engine::AssetList m_Motions;
    /// Each material of its own, with the one that it was copied from.
    std::vector<std::array<std::shared_ptr<engine::Material>, 2>> m_Materials;
};

engine::Color ToColor(Rgb rgb);

}  // namespace artwork
