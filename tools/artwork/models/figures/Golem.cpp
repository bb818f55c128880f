/*
 * Models the golem out of uneven boulders with glowing matter in the gaps between them. Build
 * collects chest, head, waist, arms and legs into one mesh, and each part is bound to the bone
 * that carries it. Limbs are modelled for one side and added as pairs. The boulders draw on one
 * random generator with a fixed seed, so the order in which they are made is part of the result:
 * an extra one changes all that come after it.
 */
#include "figures/Golem.h"

#include "engine/base/Random.h"
#include "kit/Shapes.h"

namespace models {
namespace {

using engine::kForward;

class GolemBuilder {
public:
    explicit GolemBuilder(const Palette& palette)
        : m_Stone(palette.armor.Mixed(palette.trim, 0.6f).As(Finish::Matte)),
          m_Pale(palette.trim.Lighter(0.2f).As(Finish::Matte)),
          m_Void(palette.cloth.Darker(0.3f)),
          m_Ember(palette.glow),
          m_Flame(palette.glow.Mixed(Paint::Hex(0xFFE070), 0.55f)) {}

    Mesh Build() {
        Mesh golem = Chest();
        golem.Add(Head());
        golem.Add(Rock({0.5f, 0.24f, 0.38f}, m_Stone).Move({0, 1.13f, 0}).Bind(Bone::Hips));
        golem.Add(Plate({{-0.2f, 0}, {0.2f, 0}, {0.15f, -0.33f}, {0, -0.46f}, {-0.15f, -0.33f}}, 0.06f, 0.05f,
                        m_Bronze.Darker(0.3f), m_Bronze)
                      .Turn(-8, 0, 0)
                      .Move({0, 1.25f, 0.37f})
                      .Bind(Bone::Hips));
        // The glowing core reaches from about 1.12 to 1.72, behind the flat, wider stone added
        // next, and shows where the boulders leave gaps.
        golem.Add(Blob({0.35f, 0.3f, 0.28f}, m_Ember).Move({0, 1.42f, 0}).Bind(Bone::Spine));
        golem.Add(Rock({0.47f, 0.12f, 0.37f}, m_Pale).Move({0, 1.47f, 0.02f}).Bind(Bone::Spine));
        golem.AddPair(Arm());
        return golem.AddPair(Leg());
    }

private:
    /// A boulder: an uneven, squarish lump whose facets differ a little in shade.
    Mesh Rock(Vector3 radii, const Paint& paint, int sides = 12) {
        // Random phases in degrees, so that no two boulders have the same lumps.
        const float a = m_Random.Range(0.0f, 360.0f), b = m_Random.Range(0.0f, 360.0f);
        // The lumps are made on a unit blob and scaled with it, so they suit boulders of any size.
        // They move the surface by 7 percent at most: a radius of 0.5 stays between 0.465 and
        // 0.535.
        Mesh rock = Blob(Vector3(1.0f), paint, sides, 0.36f).Warp([&](Vector3 p) {
            return radii * p * (1 + 0.07f * Sin(310 * p.x + 190 * p.y + a) * Sin(270 * p.z - 230 * p.y + b));
        });
        for (Triangle& triangle : rock.triangles) {
            const auto at = [&](int i) { return rock.vertices[triangle.corners[i]].position; };
            // The height of the facet's normal, from 1 facing up to -1 facing down; it relies on
            // corners that run counter-clockwise seen from outside. Tops are brightened to between
            // 1.10 and 1.22, undersides darkened to between 0.78 and 0.90. It is measured after
            // the warp, so the shade follows the real facets.
            const float up = glm::normalize(glm::cross(at(1) - at(0), at(2) - at(0))).y;
            triangle.paint.color *= 1 + 0.16f * up + m_Random.Range(-0.06f, 0.06f);
        }
        return rock.Shade(0.25f);
    }

    // A five-sided spike that keeps 80 percent of its radius past the middle and then runs to a
    // point. Like Crack it draws no random numbers, so adding one leaves the boulders as they are.
    Mesh Shard(Vector3 from, Vector3 to, float radius) const {
        return Sweep({from, glm::mix(from, to, 0.55f), to}, {radius, 0.8f * radius, 0},
                     m_Void.Lighter(0.1f).As(Finish::Metal),
                     {.sides = 5, .across = kForward, .tip = m_Ember});
    }

    // The path has to follow the boulder's surface by hand, or the thin strand sinks in or floats:
    // in the chest, z falls from 0.5 to 0.34 as x goes outwards.
    Mesh Crack(const Path& path) const {
        return Sweep(path, {0.035f, 0.028f, 0.004f}, m_Ember, {.sides = 4, .across = kForward});
    }

    Mesh Chest() {
        // Broadens the chest towards the shoulders, by about 18 percent at its top, 0.46 above the
        // centre. This must come before the move, while y is still measured from the boulder's
        // centre.
        Mesh chest = Rock({0.72f, 0.46f, 0.5f}, m_Stone, 18)
                         .Warp([](Vector3 p) { return Vector3(p.x * (1 + 0.4f * p.y), p.y, p.z); })
                         .Move({0, 2.0f, 0});
        chest.Add(Rock({0.55f, 0.36f, 0.3f}, m_Pale).Move({0, 2.3f, -0.26f}));
        // The eclipse in its breast: a black disc in a corona.
        Mesh eclipse = Loft({{-0.12f, 0.34f, m_Bronze},
                             {0.05f, 0.31f},
                             {0.05f, 0.265f, m_Ember},
                             {0.04f, 0.22f, m_Flame},
                             {0.05f, 0.185f, m_Void},
                             {0.1f, 0.11f},
                             {0.115f, 0}},
                            24);
        // The disc is built around the upright axis, so it is turned to face forward before it
        // moves to the breast.
        chest.Add(eclipse.Turn(90, 0, 0).Move({0, 1.98f, 0.5f}));
        chest.AddPair(
            Crack({{0.28f, 2.06f, 0.5f}, {0.42f, 2.16f, 0.475f}, {0.5f, 2.1f, 0.45f}, {0.64f, 2.2f, 0.34f}}));
        chest.AddPair(Crack({{0.24f, 1.85f, 0.49f}, {0.36f, 1.84f, 0.455f}, {0.42f, 1.73f, 0.37f}}));

        // The two hoops are made lying flat and turned upright. The rays are drawn upright
        // already, so they join after the turn.
        Mesh ring = Torus(0.92f, 0.05f, m_Flame, 36)
                        .Add(Torus(0.83f, 0.045f, m_Bronze.Darker(0.35f), 30, 4))
                        .Turn(90, 0, 0);
        const Mesh ray =
            Plate({{-0.09f, 0.93f}, {0.09f, 0.93f}, {0, 1.26f}}, 0.025f, 0.025f, m_Ember, m_Ember);
        // Ten long rays, 36 degrees apart, with ten short ones turned by 18 to stand halfway
        // between them. A short ray is moved to the origin before scaling so that its foot stays
        // on the ring: it runs from 0.94 to about 1.12, where a long one reaches 1.26.
        ring.AddAround(ray, 10, kForward)
            .AddAround(Mesh(ray).Move({0, -0.93f, 0}).Scale(0.55f).Move({0, 0.94f, 0}).Turn(0, 0, 18), 10,
                       kForward);
        return chest.Add(ring.Move({0, 2.45f, -0.66f})).Bind(Bone::Chest);
    }

    Mesh Head() {
        // The head is built about the origin and lifted into place as a whole at the end.
        Mesh head = Rock({0.27f, 0.25f, 0.26f}, m_Stone);
        head.Add(Blob({0.21f, 0.12f, 0.1f}, m_Void, 8, 0.4f).Move({0, -0.02f, 0.18f}));
        // The eyes have a finish of their own because their material carries the texture for
        // blinking. They sit at 0.295, just in front of the dark hollow, which ends at 0.28.
        head.AddPair(Plate({{0.035f, -0.035f}, {0.15f, -0.025f}, {0.19f, 0.055f}}, 0.02f, 0.008f,
                           m_Flame.As(Finish::Eye), m_Ember.As(Finish::Eye))
                         .Turn(0, 10, 0)
                         .Move({0, 0, 0.295f}));
        head.AddPair(Rock({0.17f, 0.055f, 0.12f}, m_Pale, 8).Turn(0, 8, 22).Move({0.13f, 0.105f, 0.21f}));
        head.Add(Rock({0.25f, 0.09f, 0.2f}, m_Pale, 8).Move({0, -0.19f, 0.13f}));
        head.AddPair(
            Sweep({{0.15f, -0.15f, 0.28f}, {0.18f, -0.03f, 0.33f}}, {0.04f, 0}, m_Bronze, {.sides = 5}));
        head.AddPair(
            Sweep(Spline({{0.18f, 0.12f, 0}, {0.38f, 0.22f, 0}, {0.43f, 0.42f, 0.03f}, {0.3f, 0.62f, 0.06f}},
                         7),
                  {0.1f, 0.085f, 0.055f, 0}, m_Bronze, {.across = kForward})
                .Shade());
        return head.Move({0, 2.58f, 0.24f}).Bind(Bone::Head);
    }

    Mesh Arm() {
        // Heights in the arm are final, but x is measured from the arm's joint, whose offset is
        // added at the very end.
        Mesh shoulder = Rock({0.42f, 0.31f, 0.42f}, m_Pale).Turn(0, 0, -22).Move({0.1f, 2.33f, 0});
        shoulder.Add(Shard({0.1f, 2.5f, 0}, {0.24f, 3.05f, 0}, 0.13f))
            .Add(Shard({0.3f, 2.4f, 0.08f}, {0.66f, 2.74f, 0.14f}, 0.11f));
        Mesh arm = shoulder
                       .Add(Crack({{-0.1f, 2.42f, 0.41f},
                                   {0.06f, 2.3f, 0.44f},
                                   {0.18f, 2.34f, 0.43f},
                                   {0.34f, 2.16f, 0.33f}}))
                       .Bind(Bone::Pauldron);
        // Each piece is bound before it joins the arm, so that it follows its own bone.
        arm.Add(Rock({0.22f, 0.28f, 0.23f}, m_Stone, 8).Move({0, 1.9f, 0}).Bind(Bone::Arm));
        Mesh forearm = Rock({0.31f, 0.3f, 0.31f}, m_Stone).Move({0, 1.2f, 0});
        // Glows in the elbow, in the gap between the upper arm's lower end at 1.62 and the
        // forearm's top at 1.5.
        forearm.Add(Blob(Vector3(0.17f), m_Ember, 8).Move({0, 1.55f, 0}))
            .Add(Shard({0.18f, 1.25f, -0.1f}, {0.48f, 1.62f, -0.26f}, 0.1f));
        forearm.Add(Loft({{0.9f, 0.2f, m_Bronze},
                          {0.91f, 0.33f},
                          {0.96f, 0.345f, m_Ember},
                          {1.0f, 0.345f, m_Bronze},
                          {1.05f, 0.345f},
                          {1.07f, 0.25f}},
                         12));
        arm.Add(forearm.Bind(Bone::Forearm));
        Mesh fist = Rock({0.24f, 0.22f, 0.29f}, m_Stone).Move({0.02f, 0.7f, 0});
        // Three fingers side by side from front to back. Their spacing of 0.185 is just under
        // their width of 0.19, so they touch.
        for (int i = -1; i <= 1; ++i)
            fist.Add(Rock({0.2f, 0.12f, 0.095f}, m_Pale, 6).Move({-0.02f, 0.5f, 0.185f * i}));
        fist.Add(Rock({0.1f, 0.16f, 0.1f}, m_Pale, 6).Move({-0.17f, 0.68f, 0.25f}));
        return arm.Add(fist.Bind(Bone::Hand)).Move({Skeleton::Golem().joints[Bone::Arm].x, 0, 0});
    }

    Mesh Leg() {
        // Built like the arm: final heights, and x measured from the thigh's joint.
        Mesh leg = Rock({0.24f, 0.24f, 0.26f}, m_Stone, 8).Move({0, 0.9f, 0}).Bind(Bone::Thigh);
        Mesh shin = Rock({0.27f, 0.22f, 0.28f}, m_Stone).Move({0, 0.38f, 0});
        // Fills the knee, between the thigh's lower end at 0.66 and the shin's top at 0.6.
        shin.Add(Blob(Vector3(0.18f), m_Ember, 8).Move({0, 0.63f, 0}));
        shin.Add(Rock({0.18f, 0.18f, 0.1f}, m_Pale, 8).Move({0, 0.62f, 0.23f}));
        leg.Add(shin.Bind(Bone::Shin));
        Mesh foot = Rock({0.29f, 0.13f, 0.36f}, m_Stone).Move({0, 0.12f, 0.06f});
        for (int i = -1; i <= 1; ++i)
            foot.Add(Rock({0.09f, 0.09f, 0.13f}, m_Pale, 6).Move({0.18f * i, 0.085f, 0.38f}));
        return leg.Add(foot.Bind(Bone::Foot)).Move({Skeleton::Golem().joints[Bone::Thigh].x, 0, 0});
    }

    Paint m_Stone, m_Pale, m_Void, m_Ember, m_Flame;
    Paint m_Bronze = Paint::Hex(0xB07A3C, Finish::Metal);
    // The fixed seed makes every run model the same golem.
    engine::Random m_Random{7};
};

}  // namespace

Mesh Golem(const Palette& palette) {
    // A fresh builder each time starts the random numbers anew, so the same palette gives the same
    // mesh.
    return GolemBuilder(palette).Build();
}

}  // namespace models
