// What the 3D pass draws is read from the scene, and reading changes nothing.
#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/ui/SpriteRenderer.h"
#include "render/FigurePose.h"
#include "render/SceneWalk.h"

namespace schoolday::render {
namespace {

using platform::GameObject;
using platform::MeshRenderer;

// Gives each test a runtime of its own, since gtest builds a new fixture object per test, so
// objects made in one scene never show up in another's draw list.
class SceneWalkTest : public ::testing::Test {
protected:
    SceneWalkTest() : runtime_(Quiet()) {}
    // Static because it runs in the constructor's initialiser list, before runtime_ exists.
    static platform::RuntimeOptions Quiet() {
        platform::RuntimeOptions options;
        options.echoLogToStderr = false;
        return options;
    }
    platform::World& World() { return runtime_.Scene(); }
    // Returns the new component so that a test can go on to set its colour or switch it off.
    MeshRenderer& Mesh(GameObject& object, glm::vec3 size) {
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.size = size;
        return mesh;
    }
    // Starts from an empty list on every call, so the counts below belong to one walk of the
    // scene.
    SceneDrawList Collect() {
        SceneDrawList list;
        CollectScene(World(), list);
        return list;
    }

    platform::Runtime runtime_;
};

TEST_F(SceneWalkTest, DrawsEachMeshAtItsTransformStretchedByItsSize) {
    GameObject& desk = World().CreateObject("Desk");
    desk.GetTransform().SetPosition({1, 2, 3});
    // The parent is both moved and turned, so the child's matrix comes out right only if the whole
    // parent chain is applied.
    desk.GetTransform().SetLocalEulerAngles({0, 90, 0});
    GameObject& top = World().CreateObject("Top", &desk);
    top.GetTransform().SetLocalPosition({0, 0.4f, 0});
    Mesh(top, {1.2f, 0.1f, 0.6f}).color = {0.5f, 0.3f, 0.2f, 1};
    const SceneDrawList list = Collect();
    ASSERT_EQ(list.meshes.size(), 1u);
    // glm::scale multiplies on the right, so the size stretches the mesh along its own axes before
    // the object is turned and placed.
    const glm::mat4 expected = glm::scale(top.GetTransform().LocalToWorld(), glm::vec3(1.2f, 0.1f, 0.6f));
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(list.meshes[0].model[c][r], expected[c][r], 1e-5f);
    EXPECT_EQ(list.meshes[0].color, glm::vec4(0.5f, 0.3f, 0.2f, 1));
}

TEST_F(SceneWalkTest, SkipsInactiveObjectsTheirChildrenAndDisabledRenderers) {
    // Four meshes are set up and one may be drawn. The child is active itself and is hidden
    // through its parent alone.
    GameObject& hidden = World().CreateObject("Hidden");
    Mesh(World().CreateObject("Child", &hidden), glm::vec3(1));
    hidden.SetActive(false);
    Mesh(World().CreateObject("Off"), glm::vec3(1)).SetEnabled(false);
    GameObject& original = World().CreateTemplate("Template");
    Mesh(original, glm::vec3(1));
    Mesh(World().CreateObject("Shown"), glm::vec3(2));
    const SceneDrawList list = Collect();
    ASSERT_EQ(list.meshes.size(), 1u);
    // The shown mesh has size 2 and the others size 1, so the first matrix entry tells which of
    // them was listed.
    EXPECT_NEAR(list.meshes[0].model[0][0], 2.0f, 1e-6f);
}

TEST_F(SceneWalkTest, DrawsASeatedFigureLowerWithoutMovingIt) {
    GameObject& pupil = World().CreateObject("Pupil");
    auto& animator = pupil.AddComponent<platform::Animator>();
    animator.states = platform::Animator::StandardFigureStates();
    animator.Play("Idle Sit");
    GameObject& head = World().CreateObject("Head", &pupil);
    head.GetTransform().SetLocalPosition({0, 1.3f, 0});
    Mesh(head, glm::vec3(0.25f));
    // Gives the animator a second of running time in the sitting state before the scene is read.
    runtime_.Tick(1.0);
    const glm::vec3 before = head.GetTransform().Position();
    const SceneDrawList list = Collect();
    ASSERT_EQ(list.meshes.size(), 1u);
    // Column 3 of the matrix holds the translation, so this is the height at which the head is
    // drawn. It should be kSeatDrop below the head's own 1.3.
    const float drawnY = list.meshes[0].model[3][1];
    EXPECT_NEAR(drawnY, 1.3f - kSeatDrop, 0.05f);
    // The drop belongs to the drawn matrix alone; the transforms must stay exactly as they were,
    // so these comparisons have no tolerance.
    EXPECT_EQ(head.GetTransform().Position(), before);
    EXPECT_EQ(pupil.GetTransform().Position(), glm::vec3(0));
}

TEST_F(SceneWalkTest, ListsSpritesWithPicturesAndOnlyPlayingEffects) {
    // Two by two pixels at four bytes each make the 16 bytes.
    auto texture = std::make_shared<platform::Texture>(platform::Texture{"Tick", 2, 2, std::vector<std::uint8_t>(16, 255)});
    auto& withPicture = World().CreateObject("Answer").AddComponent<platform::SpriteRenderer>();
    withPicture.sprite = std::make_shared<const platform::Sprite>(platform::Sprite{texture, "Tick"});
    World().CreateObject("Blank").AddComponent<platform::SpriteRenderer>();
    auto& playing = World().CreateObject("Sparkles").AddComponent<platform::ParticleEffect>();
    auto& stopped = World().CreateObject("Quiet").AddComponent<platform::ParticleEffect>();
    runtime_.Tick(1.0 / 60);
    // Stopped after the tick, so nothing done during that tick can set it playing again before the
    // scene is read.
    stopped.Stop();
    ASSERT_TRUE(playing.IsPlaying());
    const SceneDrawList list = Collect();
    ASSERT_EQ(list.sprites.size(), 1u);
    EXPECT_EQ(list.sprites[0].texture.get(), texture.get());
    ASSERT_EQ(list.particles.size(), 1u);
    // The listed time must match the effect's own clock, as it decides how far along the burst is
    // drawn.
    EXPECT_FLOAT_EQ(list.particles[0].time, playing.Time());
}

}  // namespace
}  // namespace schoolday::render
