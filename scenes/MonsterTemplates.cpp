/*
 * Builds three kinds of monster as templates that assemble the object when they are instantiated.
 * Each recipe starts with Shell, which makes the object with its collider, health, controller,
 * animated model and minimap icon. It then sets the kind's behaviour and remains, hangs shapes
 * under the model, and ends with FinishLook, which must come last because it lists only the parts
 * that exist by then. Materials are static, so monsters of one kind share them.
 */
#include "scenes/MonsterTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/MazeLevelTemplates.h"
#include "src/content/GameContent.h"
#include "src/monsters/EnemyHealth.h"
#include "src/monsters/MonsterController.h"
#include "src/monsters/MonsterLook.h"
#include "src/monsters/MonsterMotion.h"

namespace satchel::MonsterTemplates {

namespace {

using MazeLevelTemplates::Part;
using MazeLevelTemplates::Shared;

// The floor lies half a unit below a monster's centre, as below the avatar's.
constexpr float kFloor = -0.5f;

// A monster's object and its model: the object carries the behaviour and the trigger volume
// and is what the behaviour moves; the model below it is what the animator moves.
struct Monster {
    GameObject* object = nullptr;
    MonsterController* controller = nullptr;
    EnemyHealth* health = nullptr;
    Transform* model = nullptr;
};

// What a monster leaves where it dies: the lootable body of the maze, dressed in the kind's
// colours so that a player can tell whose body it is.
Template Remains(const std::string& lootTable, Color clothes, Color head) {
    // The lambda holds its own body template and colours, so it stays valid after this call
    // returns. Wrapping the maze's body, rather than laying out another, leaves only two colours
    // to differ between kinds.
    return Template(
        "Body", [body = MazeLevelTemplates::Body(lootTable), clothes, head](Transform* parent) {
            GameObject* remains = Instantiate(body, parent);
            for (auto [part, color] : {std::pair{"Torso", clothes}, std::pair{"Head", head}}) {
                // The names must match parts of the maze's body: one that isn't found is skipped
                // and keeps its colour, so a rename there silently loses the tint.
                if (Transform* piece = remains->transform()->Find(part))
                    piece->gameObject()->GetComponent<MeshRenderer>()->material().color = color;
            }
            return remains;
        });
}

// Makes what the kinds have in common. Health is added before the controller, which is handed a
// pointer to it, and the animator goes on the model here because FinishLook fetches it later.
Monster Shell(const char* name, Transform* parent, float health, const MonsterMotion& motion,
              Color minimapColor) {
    Monster m;
    m.object = GameObject::Create(name, parent);
    m.object->tag = "Enemy";
    auto* volume = m.object->AddComponent<BoxCollider>();
    volume->SetSize({0.7f, 1.0f, 0.7f});
    volume->SetIsTrigger(true);
    m.health = m.object->AddComponent<EnemyHealth>();
    m.health->health = health;
    m.controller = m.object->AddComponent<MonsterController>();
    m.controller->enemyHealth = m.health;
    // Walls stand on the default layer with the avatar, so they hide it from sight.
    m.controller->detectionLayerMask = 1u << Layers::Default;
    m.model = GameObject::Create("Model", m.object->transform())->transform();
    m.model->gameObject()->AddComponent<Animator>()->controller = motion.Controller();
    // Hung on the object, not the model, so the crawler's 1.3 scale doesn't enlarge it and
    // FinishLook, which searches from the model down, doesn't make it flash.
    MazeLevelTemplates::MinimapIcon(m.object->transform(), minimapColor, 0.4f);
    return m;
}

// Every part of the model flashes when a shot lands, but the glowing ones (eyes, lamps).
void FinishLook(const Monster& m) {
    auto* look = m.object->AddComponent<MonsterLook>();
    look->animator = m.model->gameObject()->GetComponent<Animator>();
    for (MeshRenderer* part : m.model->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
        // The shading of the material decides, so a new glowing part must be Unlit to stay out of
        // the flash.
        if (part->sharedMaterial()->shading != Shading::Unlit) look->flashParts.emplace_back(part);
    }
}

MeshRenderer* Turned(MeshRenderer* part, Vec3 eulerDegrees) {
    part->transform()->SetLocalEulerAngles(eulerDegrees);
    return part;
}

// Places a shape and its mirror image across the model's x = 0 plane. Mirroring keeps a turn about
// x and reverses those about y and z: the ghoul's arm at x 0.25 turned {-28, 0, 8} gets a partner
// at x -0.25 turned {-28, 0, -8}. Callers give the values for the positive side.
void PairOf(PrimitiveType type, const char* name, Transform* parent, Vec3 right, Vec3 scale,
            const std::shared_ptr<Material>& material, Vec3 turn = {}) {
    Turned(Part(type, name, parent, right, scale, material), turn);
    Turned(Part(type, name, parent, {-right.x, right.y, right.z}, scale, material),
           {turn.x, -turn.y, -turn.z});
}

// Fields not set here, such as the flinch and the nod, keep MonsterMotion's defaults, so changing
// those changes this gait too.
MonsterMotion GhoulGait() {
    MonsterMotion motion;
    motion.bobHeight = 0.035f;
    motion.swayDegrees = 7.0f;
    motion.stepsPerSecond = 2.0f;
    motion.lungeDistance = 0.35f;
    motion.lungeDegrees = 22.0f;
    return motion;
}

MonsterMotion CrawlerGait() {
    MonsterMotion motion;
    motion.bobHeight = 0.025f;
    motion.swayDegrees = 3.0f;
    motion.stepsPerSecond = 7.0f;
    motion.flinchDistance = 0.18f;
    motion.flinchDegrees = 20.0f;
    motion.lungeDistance = 0.4f;
    motion.lungeDegrees = -12.0f;  // rears up to bite
    return motion;
}

// Alone among the gaits it sets a nod, and it leaves the lunge at its default.
MonsterMotion MinerGait() {
    MonsterMotion motion;
    motion.bobHeight = 0.04f;
    motion.swayDegrees = 4.0f;
    motion.stepsPerSecond = 1.6f;
    motion.nodDegrees = 9.0f;
    return motion;
}

}  // namespace

Template Ghoul(const std::string& bodyLootTable) {
    // Statics outlive the call, so the lambda uses them without capturing them. The loot table's
    // name is captured by value, because the parameter is a reference that may be gone when the
    // template runs.
    static const auto skin = Shared(Color::FromBytes(122, 140, 104));
    static const auto rags = Shared(Color::FromBytes(64, 54, 66));
    static const auto eyes = Shared(Color::FromBytes(255, 60, 40), Shading::Unlit);
    static const auto maw = Shared(Color::FromBytes(40, 18, 20));
    return Template("Ghoul", [bodyLootTable](Transform* parent) {
        Monster m = Shell("Ghoul", parent, 100.0f, GhoulGait(), Color::FromBytes(230, 60, 50));
        m.controller->aiBehavior = AIBehavior::PatrolMazePath;
        m.health->deadbodyChestTemplate = Remains(bodyLootTable, rags->color, skin->color);
        Transform* body = m.model;
        // The offset is half the leg's height: 0.36 tall and centred at -0.5 + 0.18 = -0.32, it
        // spans -0.5 to -0.14. Change both together, or the feet float or sink.
        PairOf(PrimitiveType::Cube, "Leg", body, {0.1f, kFloor + 0.18f, 0}, {0.11f, 0.36f, 0.13f},
               rags);
        Turned(
            Part(PrimitiveType::Cube, "Torso", body, {0, 0.02f, 0.02f}, {0.4f, 0.4f, 0.26f}, rags),
            {18, 0, 0});
        Part(PrimitiveType::Sphere, "Hump", body, {0, 0.16f, -0.08f}, {0.34f, 0.24f, 0.26f}, skin);
        Part(PrimitiveType::Sphere, "Head", body, {0, 0.3f, 0.12f}, {0.25f, 0.24f, 0.25f}, skin);
        PairOf(PrimitiveType::Sphere, "Eye", body, {0.055f, 0.33f, 0.24f}, {0.055f, 0.045f, 0.03f},
               eyes);
        Part(PrimitiveType::Cube, "Maw", body, {0, 0.23f, 0.235f}, {0.12f, 0.04f, 0.02f}, maw);
        // Long arms reaching forward, hands near the knees.
        PairOf(PrimitiveType::Cube, "Arm", body, {0.25f, -0.04f, 0.12f}, {0.08f, 0.5f, 0.08f}, skin,
               {-28, 0, 8});
        FinishLook(m);
        return m.object;
    });
}

Template Crawler(const std::string& bodyLootTable) {
    static const auto shell = Shared(Color::FromBytes(96, 58, 128));
    static const auto belly = Shared(Color::FromBytes(50, 36, 62));
    static const auto eyes = Shared(Color::FromBytes(190, 255, 90), Shading::Unlit);
    return Template("Crawler", [bodyLootTable](Transform* parent) {
        Monster m = Shell("Crawler", parent, 60.0f, CrawlerGait(), Color::FromBytes(230, 60, 50));
        m.controller->aiBehavior = AIBehavior::WanderFreely;
        m.health->deadbodyChestTemplate = Remains(bodyLootTable, shell->color, belly->color);
        m.controller->attackDamage = 8;
        m.controller->moveDuration = 0.22f;
        m.controller->decisionCooldown = 0.6f;
        m.controller->detectionRange = 4.0f;
        Transform* body = m.model;
        // A third larger than it is drawn below, its feet kept on the floor.
        body->SetLocalScale(Vec3::one() * 1.3f);
        // Scaling about the model's origin takes the floor line from -0.5 to -0.65; raising the
        // model by 0.5 * 0.3 = 0.15 brings it back. The 0.3 is the scale less 1, so the two change
        // together.
        body->SetLocalPosition({0, -kFloor * 0.3f, 0});
        Part(PrimitiveType::Sphere, "Shell", body, {0, kFloor + 0.2f, -0.04f},
             {0.46f, 0.22f, 0.56f}, shell);
        Part(PrimitiveType::Sphere, "Belly", body, {0, kFloor + 0.14f, -0.04f}, {0.4f, 0.12f, 0.5f},
             belly);
        Part(PrimitiveType::Sphere, "Head", body, {0, kFloor + 0.2f, 0.27f}, {0.22f, 0.16f, 0.2f},
             shell);
        // Two pairs make four eyes; 0.04 wide and centred 0.04 apart, the two on one side just
        // touch at x 0.065.
        for (float x : {0.045f, 0.085f})
            PairOf(PrimitiveType::Sphere, "Eye", body, {x, kFloor + 0.25f, 0.35f},
                   {0.04f, 0.04f, 0.03f}, eyes);
        // Three pairs make six legs, with a yaw that follows their place along the body: z 0.16
        // gives 12.8 degrees, -0.04 gives -3.2 and -0.24 gives -19.2. The roll of -28 drops the
        // outer end, and PairOf reverses both turns for the other side.
        for (float z : {0.16f, -0.04f, -0.24f})
            PairOf(PrimitiveType::Cube, "Leg", body, {0.28f, kFloor + 0.13f, z},
                   {0.3f, 0.035f, 0.04f}, belly, {0, z * 80.0f, -28});
        FinishLook(m);
        return m.object;
    });
}

Template LostMiner(const std::string& bodyLootTable) {
    static const auto overalls = Shared(Color::FromBytes(58, 92, 150));
    static const auto boots = Shared(Color::FromBytes(52, 40, 32));
    static const auto face = Shared(Color::FromBytes(222, 178, 140));
    static const auto helmet = Shared(Color::FromBytes(236, 188, 40));
    static const auto lamp = Shared(Color::FromBytes(255, 244, 190), Shading::Unlit);
    static const auto wood = Shared(Color::FromBytes(140, 96, 56));
    static const auto iron = Shared(Color::FromBytes(120, 124, 132));
    return Template("LostMiner", [bodyLootTable](Transform* parent) {
        Monster m = Shell("LostMiner", parent, 80.0f, MinerGait(), Color::FromBytes(240, 200, 60));
        m.controller->aiBehavior = AIBehavior::WanderFreely;
        // The head takes the helmet's yellow, not the face's colour, so the remains still show the
        // miner's mark.
        m.health->deadbodyChestTemplate = Remains(bodyLootTable, overalls->color, helmet->color);
        m.controller->walkToEndOfPath = true;
        m.controller->interactionMode = InteractionMode::StopAndChat;
        m.controller->inkJSON = GameContent::Story("lost_miner");
        m.controller->moveDuration = 0.5f;
        m.controller->decisionCooldown = 1.5f;
        Transform* body = m.model;
        PairOf(PrimitiveType::Cube, "Leg", body, {0.08f, kFloor + 0.2f, 0}, {0.12f, 0.4f, 0.14f},
               overalls);
        PairOf(PrimitiveType::Cube, "Boot", body, {0.08f, kFloor + 0.04f, 0.02f},
               {0.13f, 0.08f, 0.2f}, boots);
        Part(PrimitiveType::Cube, "Torso", body, {0, 0.08f, 0}, {0.34f, 0.38f, 0.2f}, overalls);
        PairOf(PrimitiveType::Cube, "Arm", body, {0.22f, 0.06f, 0.02f}, {0.09f, 0.36f, 0.1f},
               overalls, {-10, 0, 6});
        Part(PrimitiveType::Sphere, "Head", body, {0, 0.39f, 0}, {0.22f, 0.24f, 0.22f}, face);
        Part(PrimitiveType::Sphere, "Helmet", body, {0, 0.45f, 0}, {0.26f, 0.16f, 0.26f}, helmet);
        Part(PrimitiveType::Cylinder, "Brim", body, {0, 0.43f, 0}, {0.3f, 0.02f, 0.3f}, helmet);
        // The cylinder stands along y, so a quarter turn about x points its flat face forward; z
        // 0.13 is half the helmet's depth of 0.26, right at its front.
        Turned(Part(PrimitiveType::Cylinder, "Lamp", body, {0, 0.47f, 0.13f}, {0.07f, 0.03f, 0.07f},
                    lamp),
               {90, 0, 0});
        // A pickaxe slung across the back.
        Turned(Part(PrimitiveType::Cylinder, "Haft", body, {0, 0.1f, -0.13f}, {0.03f, 0.5f, 0.03f},
                    wood),
               {0, 0, 35});
        Turned(Part(PrimitiveType::Cube, "Pick", body, {0.13f, 0.3f, -0.13f}, {0.26f, 0.04f, 0.04f},
                    iron),
               {0, 0, -55});
        FinishLook(m);
        return m.object;
    });
}

}  // namespace satchel::MonsterTemplates
