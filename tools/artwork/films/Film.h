#pragma once

#include "LightPainter.h"
#include "artwork/synth/Sound.h"

namespace artwork {

/// A short film about one hero, in which every frame is a function of the time alone.
class Film {
public:
    static constexpr float kSeconds = 3.0f;

    Film(const tools::Generator& generator, const Hero& hero);
    virtual ~Film() = default;

    /// The MP4 file.
    engine::Bytes Record();

protected:
    /// Poses the actors, aims the camera and paints the light.
    virtual void Direct(float time) = 0;
    virtual Sound Soundtrack() const = 0;

    /// 0 until `from`, rising evenly to 1 at `to`.
    static float During(float time, float from, float to) {
        return engine::Clamp01((time - from) / (to - from));
    }
    /// 1 at `at`, dying away within `length`; 0 before.
    static float Pulse(float time, float at, float length);
    /// Slows towards the end.
    static float Settled(float progress) { return 1 - std::pow(1 - progress, 3.0f); }
    /// A number from 0 to 1 that is the same in every frame.
    static float Chance(int index, int which);
    static Vector3 AnyDirection(int index);
    /// `azimuth` is in degrees from +z towards +x.
    static Vector3 Around(float azimuth, float distance, float height);
    static Vector3 Shake(float time, float strength);
    static Plane Floor(Vector3 middle);

    /// The colour of the hero's light. The rainbow hero's differs from one `index` to the next.
    Color Tint(int index = 0) const;
    /// Sparks that fly apart as `progress` runs from 0 to 1.
    void PaintBurst(Vector3 middle, float radius, float progress, int count);
    /// Light that is drawn in to a point.
    void PaintGathering(Vector3 middle, float radius, float time, float strength);
    /// Sparks that rise beside and behind a figure that faces +z.
    void PaintAura(Vector3 feet, float time, float strength);

    const Hero& m_Hero;
    Studio m_Studio;
    Actor m_Knight;
    LightPainter m_Light;
};

std::unique_ptr<Film> TransformationFilm(const tools::Generator& generator, const Hero& hero);
std::unique_ptr<Film> SpecialAttackFilm(const tools::Generator& generator, const Hero& hero,
                                        const Hero& enemy);

}  // namespace artwork
