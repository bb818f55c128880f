/*
 * Plays an attack in three shots: the knight gathers light, winds up, then strikes, with the hit
 * and the blast inside the last shot. Direct picks the shot by the time, and each shot poses the
 * knight, aims the camera and then paints, because the light is placed by the posed bones and the
 * aimed camera. The start of the weapon's name decides where the knight stands, what flies at the
 * golem and how it sounds. Picture and sound share the time constants, so moving one shifts both.
 */
#include "Film.h"
#include "artwork/synth/Instruments.h"

namespace artwork {
namespace {

using engine::kForward;
using engine::kUp;

// The cuts, and the moments of the last shot.
constexpr float kWindUp = 0.95f;
constexpr float kSwing = 1.45f;
// The flight lasts from here, at 1.65 seconds, to kImpact: 0.3 seconds.
constexpr float kRelease = kSwing + 0.2f;
constexpr float kImpact = 1.95f;
constexpr float kBlast = 2.3f;

constexpr Vector3 kGolemPlace{0, 0, 3.0f};
// Comes to (0, 1.9, 2.3), on the side of the golem that is turned to the knight.
constexpr Vector3 kTarget = kGolemPlace + Vector3(0, 1.9f, -0.7f);
constexpr Color kEmber{1.0f, 0.4f, 0.15f};

/// The knight gathers starlight, winds up, and hurls it across the stage at the golem.
class SpecialAttack final : public Film {
public:
    // Film is built first, so Wields can already read m_Hero when m_Place is chosen.
    SpecialAttack(const tools::Generator& generator, const Hero& hero, const Hero& enemy)
        : Film(generator, hero),
          m_Golem(m_Studio, enemy),
          m_Place(0, 0,
                  Wields("Gun")                      ? -1.7f
                  : Wields("Sword") || Wields("Rod") ? -3.0f
                                                     : -3.8f) {
        m_Studio.Spawn("{name: Stage, instance: 3D/Stage/OrreryStage}");
        m_Studio.Spawn("{name: Fill, rotation: [10, 200, 0], Light: {type: Directional, intensity: 0.35}}");
        m_Knight.Node().SetPosition(m_Place);
        m_Golem.Node().SetPosition(kGolemPlace);
        m_Golem.Node().SetEuler({0, 180, 0});
    }

private:
    bool Wields(std::string_view kind) const { return m_Hero.weapon.starts_with(kind); }
    // A kick carries its light on the foot, but not before the wind-up. This relies on Direct
    // having set m_Swinging for the current frame.
    Vector3 Tip() const { return m_Knight.PositionOf(Wields("Kick") && m_Swinging ? "R_foot" : "R_tip"); }

    void Direct(float time) override {
        m_Swinging = time >= kWindUp;
        m_Knight.SetFace(time < 0.3f || (m_Swinging && time < kSwing) ? Actor::Face::Stern
                                                                      : Actor::Face::Shouting);
        // The stagger counts from its own zero at the impact, and runs at 0.45 of the film's
        // speed.
        m_Golem.Pose(time < kImpact ? "App" : "Stagger",
                     time < kImpact ? 0.6f * time : 0.45f * (time - kImpact));
        m_Golem.SetRadiance(Tint() + Color::White() * 0.3f,
                            0.7f * Pulse(time, kImpact, 0.2f) + 0.8f * During(time, 2.5f, 2.9f));
        if (time < kWindUp) {
            Gather(time);
        } else if (time < kSwing) {
            WindUp(time);
        } else {
            Strike(time);
        }
        m_Light.Glow(Floor(m_Knight.PositionOf("CENTER")), 2, Tint() * 0.5f);
        m_Light.Glow(Floor(m_Golem.PositionOf("CENTER")), 2.6f, kEmber * 0.6f);
        // The film opens out of white, blinks at the impact and ends in white: the last term is
        // full from 2.95 seconds, in time for the last frame at 2.967.
        m_Light.Flash(Color::White() * (Pulse(time, 0, 0.2f) + 0.6f * Pulse(time, kImpact, 0.12f) +
                                        During(time, 2.72f, 2.95f)));
    }

    void Gather(float time) {
        const float t = Settled(time / kWindUp);
        m_Knight.Pose("Charge", 0.85f + 1.1f * time);
        m_Studio.Aim(m_Place + Around(38 - 48 * t, 2.4f + 1.2f * t, 0.7f), m_Place + kUp * (1.1f + 0.45f * t),
                     42, 8 - 12 * t);
        m_Light.Astrolabe(Floor(m_Place).Turned(90 * time), 1.8f * t, Tint(3) * 1.4f);
        m_Light.Astrolabe({m_Place + Vector3(0, 1.5f, -1.2f), engine::AngleAxis(-50 * time, kForward)},
                          1.9f * t, Tint() * 0.9f);
        for (int i = 0; i < 26; ++i) {
            const float rise = engine::Repeat(2 * time + Chance(i, 0), 1);
            // A streak sets out half a unit below the floor and dims to black as it rises, so its
            // restart begins partly hidden.
            const Vector3 foot =
                m_Place + Around(360 * Chance(i, 1), 0.9f + 0.8f * Chance(i, 2), 2.6f * rise - 0.5f);
            m_Light.Streak(foot, foot + kUp * 1.2f, 0.025f, Tint(i) * (1.6f * (1 - rise)));
        }
        PaintAura(m_Place, time, 1);
        PaintGathering(Tip(), 2.2f, time, t);
        PaintCharge(time, During(time, 0.25f, 0.7f));
    }

    void WindUp(float time) {
        const float t = During(time, kWindUp, kSwing);
        m_Knight.Pose("Attack_In", 0.8f + 0.6f * t);
        const Vector3 chest = m_Knight.PositionOf("chest") + kUp * 0.25f;
        m_Studio.Aim(chest + Around((Wields("Gun") ? 72 : 48) - 14 * t, 3.1f - 0.6f * t, -0.25f), chest, 40,
                     -9);
        // Lies 4.5 in front of the camera, beyond the chest, which is about 3.1 to 2.5 away. The
        // lines thus run behind the knight and keep their place in the picture.
        const Plane lines = m_Light.Facing(m_Light.Behind({}, 4.5f));
        m_Light.Glow(lines, 3, Tint() * 0.6f);
        for (int i = 0; i < 70; ++i) {
            const float angle = 360 * Chance(i, 0),
                        out = 1.2f + 2 * engine::Repeat(Chance(i, 1) + 4 * time, 1);
            // `out` runs from 1.2 to 3.2, which keeps the middle clear for the knight.
            m_Light.Streak(lines.At(angle, out), lines.At(angle, out + 1.6f), 0.022f, Tint(i) * 1.2f);
        }
        PaintCharge(time, 1);
    }

    // `strength` scales the sizes and not the colours, so 0 leaves nothing to see.
    void PaintCharge(float time, float strength) {
        const Plane plane = m_Light.Facing(Tip());
        m_Light.Glow(plane, 0.55f * strength, Tint(int(time * 10)));
        m_Light.Star(plane.Turned(120 * time), 4, (0.6f + 0.1f * std::sin(40 * time)) * strength, 0.1f,
                     Color::White());
    }

    void Strike(float time) {
        // Runs at full speed for the 0.2 seconds up to the release, then spreads another 0.3
        // seconds of motion over the rest of the film as a slow follow-through.
        m_Knight.Pose("Attack_Hit", std::min(time - kSwing, 0.2f) + 0.3f * During(time, kRelease, kSeconds));
        // Added to the viewpoint and the aim alike, so the picture jolts without the camera
        // turning.
        const Vector3 shake =
            Shake(time, 0.16f * Pulse(time, kImpact, 0.5f) + 0.14f * Pulse(time, kBlast, 0.9f));
        if (time < kBlast) {
            const float t = Settled(During(time, kSwing, kBlast));
            m_Studio.Aim(Vector3(3.4f + 2.2f * t, 1.3f, -5.6f + 1.5f * t) + shake,
                         Vector3(0, 1.6f, -0.8f + 0.9f * t) + shake, 42, 4);
        } else {
            const float t = During(time, kBlast, kSeconds);
            m_Studio.Aim(Vector3(2.2f + 0.8f * t, 0.8f, -1.8f - 1.2f * t) + shake,
                         kGolemPlace + kUp * 1.9f + shake, 48, -6);
        }
        if (time < kRelease) return PaintCharge(time, 1);

        // 0 at the release and 1 at the impact, but it goes on rising: at kBlast it is 0.65 / 0.3
        // = 2.17. The painters limit it themselves, and `strength` fades what they leave between
        // 2.2 and 2.45 seconds.
        const float flight = (time - kRelease) / (kImpact - kRelease);
        const float strength = 1 - During(time, kBlast - 0.1f, kBlast + 0.15f);
        if (Wields("Sword")) {
            PaintSlashes(flight, strength);
        } else if (Wields("Gun")) {
            PaintBeam(time, flight, strength);
        } else if (Wields("Rod")) {
            PaintMeteors(flight, strength);
        } else {
            PaintComet(time, flight, strength);
        }
        if (time >= kImpact) PaintBlast(time);
    }

    void PaintSlashes(float flight, float strength) {
        const int blades = Wields("SwordL") ? 1 : Wields("SwordW") ? 2 : 3;
        const float radius = Wields("SwordL") ? 2.5f : 1.8f;
        const Vector3 from = m_Knight.PositionOf("star");
        for (int blade = 0; blade < blades; ++blade) {
            // Two blades tilt by -40 and 40 degrees, three by -40, 0 and 40; a single one is set
            // apart because the division would be by zero. The turn by -90 points the crescent's
            // belly, its +x, forwards.
            const Quaternion plane =
                engine::AngleAxis(blades == 1 ? -15 : 80.0f * blade / (blades - 1) - 40, kForward) *
                engine::FromEuler({0, -90, 0});
            for (int echo = 0; echo < 4; ++echo) {
                // Each echo follows 0.2 of the flight behind the one before and stops 0.08
                // shorter, so they do not pile up at the target. At a flight of 0.3 the first two
                // are at 0.3 and 0.1, and the others have yet to start.
                const float along = std::min(flight - 0.2f * echo, 1.1f - 0.08f * echo);
                if (along < 0) continue;
                const float size = radius * (0.55f + 0.45f * along);
                m_Light.Crescent({glm::mix(from, kTarget, along) - kForward * 0.6f * size, plane}, size,
                                 0.5f * size, 170, Tint(2 * blade + echo) * (strength * 1.2f / (1 + echo)));
            }
        }
    }

    void PaintBeam(float time, float flight, float strength) {
        // Aims one unit past the target, so that the beam's pointed end lies beyond it. The 0.15
        // gives the beam some length at the moment of release.
        const Vector3 from = Tip(), to = glm::mix(from, kTarget + kForward, std::min(flight + 0.15f, 1.0f));
        const float width = (Wields("GunL") ? 0.85f : 0.5f) * strength * (1 + 0.12f * std::sin(50 * time));
        std::array<Vector3, 12> path;
        // A straight line needs the points in between because Ribbon sets its width at them: with
        // the two ends alone it would have none.
        for (size_t i = 0; i < path.size(); ++i) path[i] = glm::mix(from, to, float(i) / (path.size() - 1));
        m_Light.Ribbon(path, width, Tint() * 1.5f);
        m_Light.Ribbon(path, 0.35f * width, Color::White() * 1.5f);
        for (int i = 0; i < 3; ++i) {
            m_Light.Astrolabe(Plane{path[1 + 3 * i], engine::LookRotation(to - from)}.Turned(200 * time),
                              (0.6f + 0.35f * i) * strength, Tint(i) * 1.3f);
        }
        PaintCharge(time, 1.3f * strength);
    }

    void PaintMeteors(float flight, float strength) {
        m_Light.Astrolabe(Plane{Tip(), engine::kNoRotation}.Turned(90 * flight), 1.3f * strength,
                          Tint() * 1.4f);
        for (int i = 0; i < 12; ++i) {
            const Vector3 bow =
                Plane{{}, engine::kNoRotation}.At(-20 + 220 * Chance(i, 0), 1 + 1.5f * Chance(i, 1));
            // The bow's factor is 0 at both ends and 1 halfway, so the meteors leave from one
            // point, fan out and meet again at the target.
            const auto at = [&](float along) {
                along = engine::Clamp01(along);
                return glm::mix(Tip(), kTarget, along) + bow * 4.0f * along * (1 - along);
            };
            // Meteors start 0.11 of a flight apart. The head stops at the target when this reaches
            // 1, and the tail, 11 * 0.055 = 0.605 long, runs in after it until the meteor is
            // dropped at 1.5.
            const float head = flight - 0.11f * i;
            if (head < 0 || head > 1.5f) continue;
            std::array<Vector3, 12> tail;
            for (size_t k = 0; k < tail.size(); ++k) tail[k] = at(head - 0.055f * k);
            m_Light.Ribbon(tail, 0.16f, Tint(i) * 1.3f);
            m_Light.Star(m_Light.Facing(at(head)).Turned(200 * head), 5, 0.45f, 0.45f,
                         Tint(i) + Color::White() * 0.4f);
        }
    }

    void PaintComet(float time, float flight, float strength) {
        const Vector3 from = Tip(), head = glm::mix(from, kTarget, std::min(flight, 1.0f));
        for (int strand = 0; strand < 4; ++strand) {
            std::array<Vector3, 28> spiral;
            for (size_t i = 0; i < spiral.size(); ++i) {
                const float along = float(i) / (spiral.size() - 1);
                // The strands sit 90 degrees apart and wind 1 1/3 times round the path. Their
                // distance from it is 0 at the tip, widest at 58% of the way, and narrower again
                // at the head.
                spiral[i] = Plane{glm::mix(from, head, along), engine::kNoRotation}.At(
                    90 * strand + 480 * along - 900 * time, 0.9f * std::sin(2.7f * along));
            }
            m_Light.Ribbon(spiral, 0.13f * strength, Tint(strand) * 1.1f);
        }
        m_Light.Streak(from, head + kForward * 0.6f, 0.5f * strength, Tint());
        m_Light.Glow(m_Light.Facing(head), 1.6f * strength, Tint() * 1.3f);
        m_Light.Star(m_Light.Facing(head).Turned(400 * time), 5, strength, 0.45f,
                     Tint() + Color::White() * 0.4f);
    }

    void PaintBlast(float time) {
        const Vector3 eye = m_Studio.GetCamera().Node()->Position();
        const Plane front = m_Light.Facing(glm::mix(kTarget, eye, 0.12f));
        // The negative share goes on past the target, away from the camera. Glow and rays
        // therefore lie behind the golem, while the star and the ring of the hit stand in front of
        // it.
        const Plane behind = m_Light.Facing(glm::mix(kTarget, eye, -0.45f));
        const float hit = Pulse(time, kImpact, 0.5f), blast = Settled(During(time, kBlast, kSeconds));
        m_Light.Star(front.Turned(15), 8, 2.6f * hit + 0.9f * blast, 0.14f, Color::White());
        // As `hit` dies away the ring widens towards 3.5 and darkens to black.
        m_Light.Ring(front, 3.5f * (1 - hit), 0.5f * hit, 0.04f, Tint(4) * (2 * hit));
        PaintBurst(kTarget, 4.5f, During(time, kImpact, 2.6f), 60);
        if (time < kBlast) return;
        m_Light.Glow(behind, 3 + 5 * blast, kEmber * 1.1f);
        for (int i = 0; i < 16; ++i)
            m_Light.Ray(behind, 22.5f * i + 12 * Chance(i, 0) + 10 * time, 2 + 3 * Chance(i, 1), 14 * blast,
                        Tint(i) * 0.8f);
        m_Light.Ring(Floor(kGolemPlace), 5 * blast, 1.0f, 0.08f, Tint(5) * (2 * (1 - blast)));
        m_Light.Ring({kTarget, engine::FromEuler({68, 0, 25})}, 4.5f * blast, 0.6f, 0.06f,
                     Tint(2) * (2.5f * (1 - blast)));
        // Ends after the film does, so the last frame catches the sparks about two thirds of the
        // way through their flight.
        PaintBurst(kTarget, 5.5f, During(time, kBlast, kSeconds + 0.3f), 60);
    }

    Sound Soundtrack() const override {
        Sound track = Riser(kSwing, {90, 900}).Gain(0.6f);
        track.Add(Play(Brass, 0.16f, "D3+A3+D4:3 F3+C4+F4:3 G3+D4+G4:3"), 0, 0.4f)
            .Add(Sparkle(0.9f, m_Hero.number), 0.3f, 0.35f);
        track.Add(Whoosh(0.35f, {400, 2600}), kWindUp, 0.5f);
        // The release sounds different for guns and rods; swords and the remaining weapons share a
        // whoosh and differ in what follows it.
        if (Wields("Gun")) {
            track.Add(Sound::Fm(0.8f, {1400, 140}, 1.5f, {6, 2}).Decay(), kRelease, 0.7f);
        } else if (Wields("Rod")) {
            track.Add(Play(Bell, 0.04f, "A6 F6 D6 A5 G6 E6 C6 G5 F6 D6 A5 F5"), kRelease, 0.5f);
        } else {
            track.Add(Whoosh(0.45f, {3200, 300}), kSwing + 0.1f, 0.9f)
                .Add(Wields("Sword") ? Clang(0.7f, 1100) : Impact(0.4f, 130), kRelease, 0.5f);
        }
        track.Add(Impact(0.6f, 60), kImpact)
            .Add(Explosion(1.2f), kBlast)
            .Add(Play(Brass, 0.16f, "D3+A3+D4+F#4:5"), kBlast, 0.4f);
        return track.Reverb(0.9f, 0.18f);
    }

    Actor m_Golem;
    Vector3 m_Place;  ///< Where the knight starts, so that its attack carries it to about z = -2.
    bool m_Swinging = false;
};

}  // namespace

// The film keeps a reference to `hero`, which must outlive it.
std::unique_ptr<Film> SpecialAttackFilm(const tools::Generator& generator, const Hero& hero,
                                        const Hero& enemy) {
    return std::make_unique<SpecialAttack>(generator, hero, enemy);
}

}  // namespace artwork
