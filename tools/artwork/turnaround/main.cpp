// Photographs each character from the front, the side and the back, and at the strike of its attack, into
// one sheet a character, for people to look over the models; nothing reads them. See docs/models.md.

#include <fmt/core.h>

#include "artwork/studio/Studio.h"

namespace {

using namespace artwork;
using namespace engine;

constexpr Vector2Int kView{512, 768};

struct Moment {
    const char* motion;
    float time;  ///< Seconds into the motion.
};

struct View {
    Moment knight;
    Moment golem;
    float azimuth;  ///< Of the camera, in degrees towards the character's right hand.
};

constexpr Moment kAtRest{"Idle", 0.3f};
constexpr View kViews[] = {
    {kAtRest, kAtRest, 0},
    {kAtRest, kAtRest, 90},
    {kAtRest, kAtRest, 180},
    {{"Attack_Hit", 0.2f}, {"Attack", 0.9f}, -35},
};

Bitmap Photograph(const tools::Generator& out, const Hero& hero, const View& view) {
    Studio studio(out, kView);
    studio.Spawn(R"(
name: Lights
SceneEnvironment: {ambientColor: "#7874A0"}
children: [{name: Key, rotation: [32, 140, 0], Light: {type: Directional, color: "#FFF6E8"}}])");
    Actor actor(studio, hero);
    const Moment& moment = hero.IsEnemy() ? view.golem : view.knight;
    actor.Pose(moment.motion, moment.time);
    actor.SetFace(Actor::Face::Calm);
    if (!hero.IsEnemy()) actor.SetArmed(true);
    actor.SetOutline(44);

    constexpr float kFieldOfView = 20.0f;
    const float height = hero.IsEnemy() ? 6.0f : 3.6f;
    const Quaternion turn = FromEuler({3, 180 + view.azimuth, 0});
    Vector3 middle = actor.PositionOf("CENTER");
    middle.y = hero.IsEnemy() ? 1.9f : 1.15f;
    const float distance = 0.5f * height / std::tan(glm::radians(0.5f * kFieldOfView));
    studio.Aim(middle - turn * kForward * distance, middle, kFieldOfView);
    return studio.Shoot();
}

void Generate(tools::Generator& out) {
    for (const Hero& hero : GameTable::Load(out.Assets()).heroes) {
        Bitmap sheet(kView.x * static_cast<int>(std::size(kViews)), kView.y);
        for (size_t i = 0; i < std::size(kViews); ++i) {
            const Bitmap view = Photograph(out, hero, kViews[i]);
            for (int y = 0; y < kView.y; ++y) {
                for (int x = 0; x < kView.x; ++x)
                    sheet.At(static_cast<int>(i) * kView.x + x, y) = view.At(x, y);
            }
        }
        out.Write(fmt::format("app/{}.png", hero.id), sheet.ToPng());
    }
}

}  // namespace

int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv, Generate);
}
