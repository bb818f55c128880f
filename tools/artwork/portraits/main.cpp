// Photographs each character: a round icon and a bust for the menus, and a whole figure for the cards and
// the binder. One knight also sits for the guide of the belt tab.

#include <fmt/core.h>

#include "artwork/studio/Studio.h"

namespace {

using namespace artwork;
using namespace engine;

// One pose and one camera setting. For a whole figure, `middle` and `height` are just a first
// guess, which Photograph corrects from a trial picture.
struct Framing {
    Vector2Int size;
    const char* motion;
    Actor::Face face;
    float azimuth;      ///< Of the camera, in degrees towards the character's right hand.
    float middle;       ///< The height that is looked at.
    float height;       ///< How much the picture takes in.
    float outline;      ///< See the toon shader's _OutlineSize.
    float time = 0.3f;  ///< Seconds into the motion.
};

constexpr Framing kKnightIcon{{256, 256}, "Idle", Actor::Face::Calm, -14, 1.6f, 0.9f, 90};
constexpr Framing kKnightBust{{512, 512}, "Idle", Actor::Face::Glad, -14, 1.63f, 1.42f, 70};
// The picture is 768 x 1024, so a height of 3.8 takes in a width of 2.85. The trial picture should
// hold the whole figure with its weapon, as parts outside it cannot be measured.
constexpr Framing kKnightFigure{{768, 1024}, "App_Loop", Actor::Face::Calm, -16, 1.1f, 3.8f, 44};
constexpr Framing kGolemIcon{{256, 256}, "Idle", Actor::Face::Calm, -10, 2.5f, 1.6f, 90};
constexpr Framing kGolemBust{{512, 512}, "Idle", Actor::Face::Calm, -14, 2.4f, 3.3f, 60};
constexpr Framing kGolemFigure{{768, 1024}, "Idle", Actor::Face::Calm, -16, 1.8f, 6.0f, 44};
// Both guide framings share size, camera and outline, so that the two pictures line up. Change
// them together.
constexpr Framing kGuideAtRest{{640, 768}, "Idle", Actor::Face::Calm, 14, 1.52f, 1.9f, 56};
// The last value replaces the default of 0.3 seconds and picks a later moment of the motion.
constexpr Framing kGuideSpeaking{{640, 768}, "Vok", Actor::Face::Laughing, 14, 1.52f, 1.9f, 56, 0.7f};
constexpr std::string_view kGuide = "mira";

// Builds a studio of its own for each picture, so nothing is left over from the one before. With
// `wholeFigure` it shoots twice: first to measure the figure, then to fill the frame with it.
Bitmap Photograph(const tools::Generator& out, const Hero& hero, const Framing& framing, bool wholeFigure) {
    Studio studio(out, framing.size);
    studio.Spawn(R"(
name: Lights
SceneEnvironment: {ambientColor: "#7874A0"}
children: [{name: Key, rotation: [32, 140, 0], Light: {type: Directional, color: "#FFF6E8"}}])");
    Actor actor(studio, hero);
    actor.Pose(framing.motion, framing.time);
    actor.SetFace(framing.face);
    // Weapons show only in the whole figure; enemies are left as they are.
    if (!hero.IsEnemy()) actor.SetArmed(wholeFigure);
    actor.SetOutline(framing.outline);

    constexpr float kFieldOfView = 20.0f;
    // The half turn makes the camera face the character, and the 3 tilts it slightly. An azimuth
    // of -14 gives a turn of 166 degrees.
    const Quaternion view = FromEuler({3, 180 + framing.azimuth, 0});
    Vector3 middle = kUp * framing.middle;
    float height = framing.height;
    // Captures by reference, so the second call sees the corrected `middle` and `height`.
    const auto shoot = [&] {
        // Half the height over the tangent of half the angle of view: a height of 3.8 at 20
        // degrees needs 1.9 / 0.176, a distance of about 10.8.
        const float distance = 0.5f * height / std::tan(glm::radians(0.5f * kFieldOfView));
        studio.Aim(middle - view * kForward * distance, middle, kFieldOfView);
        return studio.ShootCutOut();
    };
    Bitmap picture = shoot();
    if (!wholeFigure) return picture;

    // Crests and weapons differ so much in size that the first picture only serves to frame the second.
    Vector2 low(framing.size), high(0);
    // Finds the smallest box around all pixels that are not fully transparent; soft edges count as
    // part of the figure.
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a == 0) continue;
            low = glm::min(low, Vector2(x, y));
            high = glm::max(high, Vector2(x, y));
        }
    }
    const Vector2 size(framing.size), filled = (high - low) / size;
    // Moves the aim to the middle of the box, turning pixels into scene units along the camera's
    // own axes. In a 768 x 1024 picture of height 3.8, a box from (100, 200) to (580, 1000) is off
    // centre by (-44, 88) pixels, which moves the aim by (-0.16, 0.33).
    middle += view * Vector3(((low + high) - size) * 0.5f * height / size.y, 0);
    // The fuller direction decides, so the figure fits both ways with a margin of 5 percent. The
    // box above fills 0.625 by 0.781, giving 3.8 * 1.05 * 0.781 = 3.12. This must follow the line
    // before, which still needs the old height.
    height *= 1.05f * std::max(filled.x, filled.y);
    return shoot();
}

/// Sets a head on a disc of the hero's colours, in a brass ring.
Bitmap Medallion(Bitmap head, const Hero& hero) {
    const Color night = ToColor({0x14, 0x1A, 0x3C}), brass = ToColor({0xE3, 0xB3, 0x41});
    const Color light = ToColor(hero.colors.glow.Mixed(hero.colors.cape, 0.35f));
    // Taken from the width alone, so the head has to be a square picture, as both icon framings
    // are.
    const float radius = 0.5f * head.Width();
    for (int y = 0; y < head.Height(); ++y) {
        for (int x = 0; x < head.Width(); ++x) {
            // `fromEdge` is measured inwards from the rim at the pixel's centre: 128 in the middle
            // of a 256 pixel icon, 0 on the rim and negative in the corners. `up` grows from 0 at
            // the bottom row towards 1 at the top.
            const float fromEdge = radius - glm::length(Vector2(x, y) + 0.5f - radius), up = y / (2 * radius);
            const Color figure = Color::From(head.At(x, y));
            // The disc brightens towards the top, and the head is laid over it by its own alpha.
            Color color = Lerp(Lerp(night, light, 0.25f + 0.7f * up), figure, figure.a);
            // The factors here and in the next line go far beyond 0 to 1 and count on Lerp to
            // clamp them. The dark band is then full from 13 pixels inwards to the rim, and brass
            // covers it from 10, which leaves a thin dark line inside the ring.
            color = Lerp(color, night, 14 - fromEdge);
            color = Lerp(color, brass * (0.75f + 0.4f * up), 11 - fromEdge);
            // Replaces the head's alpha: opaque from 2 pixels inside the rim, clear from 1 pixel
            // outwards, with a soft step between.
            head.At(x, y) = color.WithAlpha(Clamp01(fromEdge - 1)).ToBytes();
        }
    }
    return head;
}

void Generate(tools::Generator& out) {
    for (const Hero& hero : GameTable::Load(out.Assets()).heroes) {
        // One key for all pictures of this hero, so a change to it renews them together.
        const std::string model = Studio::Fingerprint(out, hero);
        const bool golem = hero.IsEnemy();
        out.WriteCached(
            fmt::format("bundled/2D/Textures/Cmn2D/CHARA_RND/tolvan_icon_02_{}_00.png", hero.id), model, [&] {
                return Medallion(Photograph(out, hero, golem ? kGolemIcon : kKnightIcon, false), hero)
                    .ToPng();
            });
        out.WriteCached(
            fmt::format("bundled/2D/Textures/Cmn2D/CHARA_BUST/CHARA_BUST_{}.png", hero.id), model,
            [&] { return Photograph(out, hero, golem ? kGolemBust : kKnightBust, false).ToPng(); });
        // Each call photographs anew, so the two files below do not depend on each other's being
        // made.
        const auto figure = [&] { return Photograph(out, hero, golem ? kGolemFigure : kKnightFigure, true); };
        // The cards and the title take their figures from this folder, so its name and the
        // <id>.png pattern must stay as they are.
        out.WriteCached(fmt::format("figures/{}.png", hero.id), model, [&] { return figure().ToPng(); });
        // A golem's figure keeps its full 768 x 1024 here, while a knight's is reduced by 2.
        out.WriteCached(fmt::format("bundled/2D/Binder/stand_{}.png", hero.id), model,
                        [&] { return (golem ? figure() : figure().Reduced(2)).ToPng(); });
        // Skips the rest of the loop for everyone but the guide, so pictures meant for each hero
        // belong above this line.
        if (hero.id != kGuide) continue;
        out.WriteCached("bundled/2D/Binder/guide_at_rest.png", model,
                        [&] { return Photograph(out, hero, kGuideAtRest, false).ToPng(); });
        out.WriteCached("bundled/2D/Binder/guide_speaking.png", model,
                        [&] { return Photograph(out, hero, kGuideSpeaking, false).ToPng(); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv, Generate);
}
