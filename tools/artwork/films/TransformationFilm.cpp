/*
 * Shows a glowing figure inside turning hoops that burst at kBurst, its landing in armour, and a
 * title that slides in beside it. Direct poses the knight first, then moves the camera, then
 * paints, because the backdrop and the title are placed from the camera and some lights from the
 * knight's bones. The title is drawn into a texture once, in the constructor, and after that it is
 * just moved and faded. The soundtrack uses the same moments as the picture.
 */
#include <fmt/core.h>

#include "Film.h"
#include "artwork/synth/Instruments.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "pack/sources/Svg.h"

namespace artwork {
namespace {

using engine::kUp;

// The moments of the motion "Transform".
constexpr float kBurst = 1.1f;
constexpr float kLanding = 1.85f;
constexpr float kChallenge = 2.1f;

constexpr Color kBrass{0.95f, 0.7f, 0.25f};

/// A figure of light spins in an armillary sphere, bursts into armour, lands, and is named.
class Transformation final : public Film {
public:
    Transformation(const tools::Generator& generator, const Hero& hero) : Film(generator, hero) {
        m_Studio.GetCamera().SetClearMode(engine::ClearMode::SolidColor);
        m_Studio.GetCamera().SetBackgroundColor(ToColor({0x10, 0x12, 0x34}));
        m_Studio.Spawn(R"(
name: Set
SceneEnvironment: {ambientColor: "#8480A8"}
Volume: {profile: {effects: [{type: Bloom, threshold: 1.05, intensity: 0.7}]}}
children: [{name: Key, rotation: [32, 150, 0], Light: {type: Directional, color: "#FFF6E8"}}])");
        m_Title = m_Studio.Spawn(
            "{name: Title, MeshRenderer: {mesh: {shape: Quad}, materials: [{shader: "
            "Shaders/Transparent.shader, queue: 3100}]}}");
        m_Title->GetComponent<engine::Renderer>()->GetMaterial()->SetTexture(engine::Material::kMainTexture,
                                                                             TitlePicture());
    }

private:
    // Draws each text twice, first as a thick dark outline and then as a fill on top, so that the
    // outline does not eat into the letters. The SVG is a format string, in which any brace of its
    // own would have to be doubled.
    std::shared_ptr<engine::Texture> TitlePicture() const {
        const std::string svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="320">
<linearGradient id="gilt" x2="0" y2="1"><stop offset=".35" stop-color="#FFF"/><stop offset=".85" stop-color="#F0C050"/></linearGradient>
<g font-family="'M PLUS 1', sans-serif" font-weight="900" text-anchor="middle" stroke-linejoin="round" transform="translate(345) skewX(-9)">
<g stroke="#141A3C" stroke-width="18"><text y="170" font-size="136">{0}</text><text y="266" font-size="44" stroke-width="12">{1}</text></g>
<text y="170" font-size="136" fill="url(#gilt)">{0}</text><text y="266" font-size="44" fill="#F6EFDC">{1}</text>
<path d="M-280 208L0 203L280 208L0 213Z" fill="#E3B341"/></g></svg>)svg",
            m_Hero.name, m_Hero.title);
        return std::make_shared<engine::Texture>(engine::Bitmap::Decode(tools::RasteriseSvg(svg, "title")));
    }

    void Direct(float time) override {
        m_Knight.Pose("Transform", time);
        m_Knight.SetArmed(time > kLanding);
        m_Knight.SetFace(time < kBurst + 0.2f ? Actor::Face::Asleep
                         : time < kChallenge  ? Actor::Face::Stern
                                              : Actor::Face::Glad);
        // The figure is all light until the burst and loses it within 0.2 seconds. A rainbow hero
        // changes colour eight times a second.
        m_Knight.SetRadiance(Tint(int(time * 8)) * 0.9f, 1 - During(time, kBurst, kBurst + 0.2f));
        MoveCamera(time);
        PaintBackdrop(time);
        // Ends just when the sphere's own fading reaches 0.
        if (time < kBurst + 0.3f) PaintSphere(time);
        PaintArrival(time);
        MoveTitle(time);
        m_Light.Flash(Color::White() *
                      (Pulse(time, 0, 0.25f) + Pulse(time, kBurst, 0.22f) + During(time, 2.85f, 2.97f)));
    }

    // Three shots: a closing arc until the burst, a near view until 1.65 seconds, and a front view
    // for the landing and the title.
    void MoveCamera(float time) {
        if (time < kBurst) {
            const float t = Settled(time / kBurst);
            m_Studio.Aim(Around(50 - 60 * t, 6.5f - 2.3f * t, 0.6f + t), kUp * 1.35f, 38, 14 - 14 * t);
        } else if (time < 1.65f) {
            const float t = During(time, kBurst, 1.65f);
            m_Studio.Aim(Around(-24 + 26 * t, 1.75f + 0.45f * t, 2.3f), kUp * 1.9f, 36, -7 + 5 * t);
        } else {
            // Stays 0 from the cut at 1.65 until the landing, so the camera just creeps in. After
            // that the aim slides 0.8 to the side, which takes the knight out of the middle as the
            // title arrives.
            const float t = Settled(During(time, kLanding, 2.6f));
            const Vector3 aim =
                Vector3(-0.8f * t, 1.15f, 0) + Shake(time, 0.07f * Pulse(time, kLanding, 0.35f));
            m_Studio.Aim(Around(14 - 28 * t, 5.2f - 1.0f * t - 0.1f * time, 1.25f), aim, 38);
        }
    }

    void PaintBackdrop(float time) {
        constexpr float kDistance = 12;
        const Vector3 eye = m_Studio.GetCamera().Node()->Position();
        // Set 12 from the camera on the line through the knight's chest, so the backdrop stays
        // centred behind the knight in all three shots.
        const Plane sky =
            m_Light.Facing(eye + glm::normalize(m_Knight.PositionOf("chest") - eye) * kDistance);
        // The sky is at 0.45 of its brightness at first and wakes in the 0.2 seconds before the
        // burst.
        const float awake = 0.45f + 0.55f * During(time, kBurst - 0.2f, kBurst);
        m_Light.Glow(sky, 8, (Tint() * 0.4f + Color{0.15f, 0.05f, 0.3f}) * awake);
        for (int i = 0; i < 18; ++i)
            m_Light.Ray(sky, 20.0f * i + 14 * time, 4, 11,
                        Lerp(Tint(i), Color{0.5f, 0.2f, 1.0f}, 0.3f) * (0.36f * awake));
        m_Light.Astrolabe(sky.Turned(-16 * time), 3.3f + 0.5f * Settled(During(time, kBurst, 2)),
                          kBrass * (0.55f * awake));
        for (int i = 0; i < 110; ++i) {
            const float out = engine::Repeat(Chance(i, 0) + 0.1f * time, 1);
            // The size grows with the distance, so sparks come out of nothing near the middle.
            m_Light.Spark(sky.At(360 * Chance(i, 1), 1.5f + 8 * out), 0.16f * out * Chance(i, 2),
                          Tint(i) * 0.6f);
        }
    }

    void PaintSphere(float time) {
        const Vector3 middle = kUp * 1.35f;
        const float fading = 1 - During(time, kBurst, kBurst + 0.3f);
        // Shrinks from 1.9 to 1.2 by the burst, then flies open to 4.2 while the light fades.
        const float radius = 1.9f - 0.7f * Settled(During(time, 0, kBurst)) + 3 * (1 - fading);
        for (int i = 0; i < 3; ++i) {
            const Plane hoop{middle,
                             engine::FromEuler({62 + 50.0f * i + 70 * time, 120.0f * i + 170 * time, 0})};
            m_Light.Ring(hoop, radius + 0.1f * i, 0.035f, 0.035f, kBrass * (1.6f * fading));
            m_Light.Crescent(hoop.Turned(700 * time), radius + 0.1f * i, 0.22f, 130,
                             Tint(2 * i + 1) * fading);
            // Runs 60 degrees ahead of the crescent's belly, close to its leading tip, which is at
            // 65.
            m_Light.Spark(hoop.At(700 * time + 60, radius + 0.1f * i), 0.24f * fading, Tint(2 * i + 1));
        }
        PaintGathering(middle, 3, time, fading);
        // Pulse is 0 before its moment, so the time is held at kBurst until then to keep that
        // factor at 1. The star swells from 0.6 seconds and collapses within 0.12 after the burst.
        // Squaring delays the growth: at 0.85 seconds `swelling` is 0.5 and the radius 1.6 * 0.25
        // = 0.4.
        const float swelling = During(time, 0.6f, kBurst) * Pulse(std::max(time, kBurst), kBurst, 0.12f);
        m_Light.Star(m_Light.Facing(m_Knight.PositionOf("star") + engine::kForward * 0.35f).Turned(90 * time),
                     4, 1.6f * swelling * swelling, 0.1f, Color::White());
    }

    void PaintArrival(float time) {
        if (time < kBurst) return;
        PaintBurst({0, 1.6f, -1.2f}, 3.2f, During(time, kBurst, 1.8f), 70);
        PaintAura({}, time, 1);
        const Plane floor = Floor({});
        m_Light.Glow(floor, 2.2f, Tint() * 0.6f);
        m_Light.Astrolabe(floor.Turned(40 * time), 1.5f, Tint(3) * 1.3f);
        // Is 0 until the landing, which leaves the ring black. It then jumps to 1 and dies away,
        // so the ring starts at the middle and spreads to 4.2 as it fades.
        const float wave = Pulse(time, kLanding, 0.7f);
        m_Light.Ring(floor, 4.2f * (1 - wave), 0.7f * wave, 0.05f, Tint(5) * (2.5f * wave));
        PaintBurst({0, 0.2f, -1.0f}, 3, During(time, kLanding, 2.6f), 40);
        m_Light.Spark(m_Knight.PositionOf("R_tip"), 0.55f * Pulse(time, 2.3f, 0.5f), Color::White());
    }

    // Needs the camera in its place for this frame, since the title hangs 1 in front of it.
    void MoveTitle(float time) {
        constexpr float kDistance = 1;
        // Takes up 320 of the picture's 720 lines, so the 640 by 320 texture appears at its own
        // size.
        const float height = m_Studio.GetCamera().ViewHeightAt(kDistance) * 320 / 720;
        // At first the title's middle is at about x = 2.8. It is 0.89 to each side of that, so it
        // waits beyond the picture's edge at 1.78 and slides in between 1.9 and 2.2 seconds.
        const float slide = 1 - Settled(During(time, kLanding + 0.05f, kChallenge + 0.1f));
        m_Title->SetPosition(
            m_Light.Behind({0.8f + 2 * slide - 0.05f * (time - kChallenge), -0.1f}, kDistance));
        m_Title->SetRotation(m_Light.Facing({}).rotation);
        m_Title->SetLocalScale({2 * height, height, 1});
        m_Title->GetComponent<engine::Renderer>()->GetMaterial()->SetColor(
            "_BaseColor", Color::White().WithAlpha(1 - During(time, 2.85f, 2.95f)));
    }

    Sound Soundtrack() const override {
        Sound tune = Play(Harp, 0.09f, "D4 A4 D5 E5 F#5 A5 B5 D6 E6 F#6 A6 B6").Gain(0.5f);
        tune.Add(Play(Brass, 0.125f, "G3+D4+G4+B4:3 A3+E4+A4+C#5:2 A3+E4+A4+C#5 D4+F#4+A4+D5:8"), kBurst,
                 0.5f);
        tune.Add(Play(Bell, 0.125f, "D6 F#6 A6:4"), kChallenge, 0.35f);
        // Rises until the burst. The hero's number picks one of eight starting pitches: number 11
        // leaves 3, which gives 110 + 36 = 146.
        tune.Add(Riser(kBurst, {110.0f + 12 * (m_Hero.number % 8), 1200}), 0, 0.5f);
        tune.Add(Clang(0.8f, 620), kBurst, 0.5f)
            .Add(Cymbal(), kBurst, 0.5f)
            .Add(Sparkle(1.6f, m_Hero.number), kBurst, 0.35f);
        // The whoosh begins 0.28 seconds early to lead into the landing.
        tune.Add(Whoosh(0.3f, {2400, 400}), kLanding - 0.28f, 0.5f).Add(Impact(0.7f, 70), kLanding, 0.9f);
        return tune.Reverb(1.0f, 0.2f);
    }

    engine::Ref<engine::SceneNode> m_Title;
};

}  // namespace

// `hero` must outlive the film, which refers to it in every frame.
std::unique_ptr<Film> TransformationFilm(const tools::Generator& generator, const Hero& hero) {
    return std::make_unique<Transformation>(generator, hero);
}

}  // namespace artwork
