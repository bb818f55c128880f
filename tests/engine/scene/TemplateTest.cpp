/*
 * Checks what becomes of YAML when it turns into nodes: where references lead, what clones and
 * template instances take over, and which messages mistakes give. Probe supplies the fields, links
 * and event for this, and its journal shows which hooks ran while a template was read or an
 * instance made. The last tests turn to placement, with numbers that can be worked out by hand.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Probe.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

using Templates = SceneTest;

TEST_F(Templates, AClonesReferencesLeadIntoTheCloneOrStayOutside) {
    const auto root = Spawn(R"(
        children:
          - {name: Outside, Probe: }
          - name: Original
            Probe:
              peer: Inner
              links: [{node: ../Outside, mood: CROSS}, {node: $Inner}]
              onPoke: [{target: Inner, call: Probe.Count}, {target: ../Outside, call: Probe.Count, arg: 100}]
            children: [{name: Inner, Probe: }])");
    const auto original = root->Find("Original")->GetComponent<Probe>();
    // Listeners written in YAML are cloned and this one is not, or invoking the copy's event would
    // fail the test.
    original->onPoke.Add([](int) { FAIL() << "a run-time listener was cloned"; });

    const auto copy = original->Node()->Clone(root)->GetComponent<Probe>();
    EXPECT_EQ(copy->peer->Node(), copy->Node()->Child(0));
    EXPECT_EQ(copy->links[0].node, root->Find("Outside"));
    EXPECT_EQ(copy->links[0].mood, Probe::Mood::CROSS);
    EXPECT_EQ(copy->links[1].node, copy->peer->Node());
    // The 7 reaches the copy's own Inner, while the listener on Outside has a fixed argument and
    // adds 100 instead.
    copy->onPoke.Invoke(7);
    EXPECT_EQ(copy->peer->total, 7);
    EXPECT_EQ(original->peer->total, 0);
    EXPECT_EQ(root->Find("Outside")->GetComponent<Probe>()->total, 100);
}

TEST_F(Templates, AreReadableWithoutWakingAndInstancesTakeOverrides) {
    AddFile("note.txt", "hello");
    AddDocument("Ui/Card.template", R"(
        name: Card
        layer: UI
        rect: {size: [10, 20], position: [1, 2]}
        children: [{name: Face, Probe: {text: note.txt}, children: [{name: Pip, Probe: }]}])");
    const auto card = AssetLibrary::Get().LoadResource<Template>("Ui\\Card");
    EXPECT_EQ(card->Root()->GetComponentInChildren<Probe>()->text->text, "hello");
    EXPECT_EQ(Journal(), "");

    // Overrides apply before the hooks run: Face's probe is already disabled and gets no enable,
    // and ~ has removed Pip's before it could wake. The instance replaces the size alone, so the
    // template's position stays. Extra names no layer and takes that of its parent.
    const auto ace = Spawn(R"(
        name: Ace
        instance: Ui/Card
        rect: {size: [30, 40]}
        children: [{name: Extra}]
        set: {Face/Probe.enabled: false, $Pip/Probe: ~, Face/Pip/scale: 2})");
    EXPECT_EQ(Journal(), "Face.wake");
    EXPECT_EQ(ace->GetRect()->Size(), Vector2(30, 40));
    EXPECT_EQ(ace->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(ace->Find("Face/Pip")->LocalScale(), Vector3(2));
    EXPECT_EQ(ace->Child(1)->Layer(), 5);
}

TEST_F(Templates, MistakesNameTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"Prob: {}", "unknown component \"Prob\""},
        {"postion: 1", "unknown key \"postion\""},
        {"Probe: {pear: .}", "Probe has no field \"pear\""},
        {"Probe: {peer: Nobody}", "no node \"Nobody\""},
        {"Probe: {links: [{mood: GLAD}]}", "Mood has no member \"GLAD\""},
        {"Probe: {onPoke: [{call: Probe.Shout}]}", "Probe has no method \"Shout\""},
        {"Probe: {onPoke: [{call: Button.Click}]}", "A has no Button"},
        {"Probe: {onPoke: [{call: Probe.Count, arg: x}]}", "expected a whole number"},
        {"position: [1, 2]", "expected 3 numbers"},
        {"instance: Missing", "there is no template \"Missing\""},
        {"set: {Child/active: false}", "there is no node \"Child\""},
    };
    for (const auto& [line, reason] : cases) {
        // The faulty line is the second one, hence the 2 in the expected message.
        const std::string yaml = std::string("name: A\n") + line;
        EXPECT_THAT([&] { Spawn(yaml); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(std::string("test:2: ") + reason)));
    }
}

using Poses = SceneTest;

TEST_F(Poses, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    const auto parent = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
    const auto node = Spawn("{position: [1, 0, -4], scale: 3}");
    // The node lies 4 units from the parent along -z. The parent's quarter turn makes that its own
    // +x, and its scale of 2 turns 4 into 2. A local turn of 270 degrees cancels the parent's 90.
    node->SetParent(parent, Keep::World);
    EXPECT_LT(glm::distance(node->LocalPosition(), Vector3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(node->LossyScale(), Vector3(3)), 1e-5f);
    EXPECT_NEAR(node->LocalEuler().y, 270, 1e-3f);

    parent->SetLocalPosition({1, 5, 0});
    EXPECT_NEAR(node->Position().y, 5, 1e-5f);
    node->SetParent(nullptr, Keep::Local);
    EXPECT_LT(glm::distance(node->Position(), Vector3(2, 0, 0)), 1e-5f);
    EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

TEST_F(Poses, RectanglesFollowTheirParentAndAgreeWithTheNodesPosition) {
    const auto panel = Spawn(R"(
        rect: {size: [200, 100]}
        children:
          - {rect: {anchor: stretch, margins: [10, 20, 30, 40]}}
          - {rect: {anchor: top-right, position: [-5, -5], size: [20, 20]}})");
    const auto inset = panel->Child(0)->GetRect();
    const auto corner = panel->Child(1)->GetRect();
    // The panel now reaches from -200 to 200 and from -50 to 50. The margins count left, bottom,
    // right, top, which puts the edges at -200 + 10, -50 + 20, 200 - 30 and 50 - 40.
    panel->GetRect()->SetSize({400, 100});
    EXPECT_THAT(inset->WorldCorners(), testing::ElementsAre(Vector3(-190, -30, 0), Vector3(-190, 10, 0),
                                                            Vector3(170, 10, 0), Vector3(170, -30, 0)));
    EXPECT_EQ(corner->Node()->LocalPosition(), Vector3(195, 45, 0));
    // The anchor is the panel's corner (200, 50), from which [-5, -5] led to (195, 45). Moving the
    // node to 0 must therefore give an anchored position of (-200, -50).
    corner->Node()->SetLocalPosition(Vector3(0));
    EXPECT_EQ(corner->AnchoredPosition(), Vector2(-200, -50));
}

}  // namespace
}  // namespace engine
