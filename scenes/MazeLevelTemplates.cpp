#include "scenes/MazeLevelTemplates.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "scenes/SurfaceTextures.h"
#include "src/containers/ChestController.h"
#include "src/content/GameContent.h"
#include "src/game/SceneTrigger.h"
#include "src/maze/DoorController.h"
#include "src/props/MinimapIconBillboard.h"

namespace satchel::MazeLevelTemplates {

std::shared_ptr<Material> Shared(Color color, Shading shading) {
    return Material::Create(color, shading);
}

MeshRenderer* Part(PrimitiveType type, const char* name, Transform* parent, Vec3 localPosition,
                   Vec3 localScale, const std::shared_ptr<Material>& material) {
    MeshRenderer* renderer = MeshRenderer::CreatePrimitive(type, name, parent);
    renderer->transform()->SetLocalPosition(localPosition);
    renderer->transform()->SetLocalScale(localScale);
    renderer->SetSharedMaterial(material);
    return renderer;
}

namespace {

// One material per colour and symbol, shared by every icon that shows them: a level has
// hundreds of chests.
const std::shared_ptr<Material>& Badge(Color color, SurfaceTextures::MinimapSymbol symbol) {
    struct Kept {
        Color color;
        SurfaceTextures::MinimapSymbol symbol;
        std::shared_ptr<Material> material;
    };
    static std::vector<Kept> kept;
    for (const Kept& badge : kept) {
        if (badge.color == color && badge.symbol == symbol) return badge.material;
    }
    auto badge = Shared(color, Shading::Unlit);
    if (symbol != SurfaceTextures::MinimapSymbol::Plain)
        badge->mainTexture = SurfaceTextures::MinimapBadge(symbol);
    kept.push_back({color, symbol, std::move(badge)});
    return kept.back().material;
}

}  // namespace

void MinimapIcon(Transform* parent, Color color, float size,
                 SurfaceTextures::MinimapSymbol symbol) {
    MeshRenderer* icon = Part(PrimitiveType::Plane, "MinimapIcon", parent, {0, 2.5f, 0},
                              {size, 1, size}, Badge(color, symbol));
    icon->gameObject()->layer = MinimapLayer;
    // A chest turned to face its open side would turn its symbol with it.
    icon->gameObject()->AddComponent<MinimapIconBillboard>();
}

namespace {

std::shared_ptr<Material> Textured(Color color, std::shared_ptr<Texture> texture, Vec2 tiling) {
    auto material = Material::Create(color);
    material->mainTexture = std::move(texture);
    material->mainTextureScale = tiling;
    return material;
}

// A built-in shape scaled and moved within its object, so that the parts of a block are drawn
// by the block's own object instead of children of their own: thousands of blocks make a
// level, and every object costs to build and tear down. Normals of axis-aligned faces stay
// as they are under such a scale.
std::shared_ptr<const Mesh> PosedPrimitive(PrimitiveType type, Vec3 scale, Vec3 offset) {
    auto shape = Mesh::Primitive(type);
    std::vector<Mesh::Vertex> vertices = shape->vertices();
    for (Mesh::Vertex& corner : vertices)
        corner.position = Vec3::Scale(corner.position, scale) + offset;
    return std::make_shared<const Mesh>(std::move(vertices), shape->indices());
}

// Parts of one material as one mesh, in the order given: the same triangles drawn by one
// renderer instead of one each.
std::shared_ptr<const Mesh> Joined(const std::vector<std::shared_ptr<const Mesh>>& parts) {
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const auto& part : parts) {
        auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), part->vertices().begin(), part->vertices().end());
        for (std::uint32_t index : part->indices()) indices.push_back(first + index);
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

// One more part drawn by the object itself.
void Draw(GameObject* object, std::shared_ptr<const Mesh> mesh,
          const std::shared_ptr<Material>& material) {
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(material);
}

// The chest component every lootable template carries, filled from a loot table.
ChestController* AddChest(GameObject* object, const char* lootTable, std::int32_t minItems,
                          std::int32_t maxItems) {
    auto* chest = object->AddComponent<ChestController>();
    chest->lootTable = GameContent::LootTables().RowsOf(lootTable);
    chest->minItems = minItems;
    chest->maxItems = maxItems;
    return chest;
}

// A block one cell across drawn 1.6 high (for a first-person view) with its faces, any trim
// and a cap; the collider is a little narrower than the cell, so a ray of one and a half cells
// from a cell centre reaches the next wall but not the one after it.
Template WallBlock(std::shared_ptr<Material> face, std::shared_ptr<const Mesh> trim,
                   std::shared_ptr<Material> trimMaterial) {
    // Above eye height the cap is only seen by the minimap: dark, so walls read clearly there.
    static const auto cap = Shared(Color::FromBytes(34, 36, 44));
    static const auto blockMesh = PosedPrimitive(PrimitiveType::Cube, {1, 1.6f, 1}, {0, 0.3f, 0});
    static const auto capMesh =
        PosedPrimitive(PrimitiveType::Cube, {1.02f, 0.04f, 1.02f}, {0, 1.12f, 0});
    return Template("Wall", [face = std::move(face), trim = std::move(trim),
                             trimMaterial = std::move(trimMaterial)](Transform* parent) {
        auto* wall = GameObject::Create("Wall", parent);
        wall->AddComponent<BoxCollider>()->SetSize({0.96f, 1, 0.96f});
        Draw(wall, blockMesh, face);
        if (trim) Draw(wall, trim, trimMaterial);
        Draw(wall, capMesh, cap);
        return wall;
    });
}

}  // namespace

Template Wall() {
    static const auto stone =
        Textured(Color::FromBytes(150, 138, 120), SurfaceTextures::StoneBlocks(), {1, 1.6f});
    return WallBlock(stone, nullptr, nullptr);
}

Template PlasterWall() {
    static const auto plaster =
        Textured(Color::FromBytes(214, 196, 168), SurfaceTextures::Plaster(), {1, 1.6f});
    static const auto skirting = Shared(Color::FromBytes(96, 62, 40));
    // A wooden skirting board standing proud of the plaster, where wall meets floor.
    static const auto skirtingMesh =
        PosedPrimitive(PrimitiveType::Cube, {1.04f, 0.14f, 1.04f}, {0, -0.43f, 0});
    return WallBlock(plaster, skirtingMesh, skirting);
}

Template ConcreteWall() {
    static const auto concrete =
        Textured(Color::FromBytes(138, 146, 146), SurfaceTextures::ConcretePanels(), {1, 1.6f});
    // A dark band of silt where the water has stood against the wall.
    static const auto silt = Shared(Color::FromBytes(58, 66, 60));
    static const auto tideMesh =
        PosedPrimitive(PrimitiveType::Cube, {1.01f, 0.2f, 1.01f}, {0, -0.4f, 0});
    return WallBlock(concrete, tideMesh, silt);
}

Template Floor() {
    static const auto ground =
        Textured(Color::FromBytes(96, 88, 80), SurfaceTextures::Flagstones(), {1, 1});
    // Ten units across and half a unit up: at the tenth scale the level gives floors, a cell.
    static const auto tileMesh = PosedPrimitive(PrimitiveType::Plane, {10, 1, 10}, {0, 0.5f, 0});
    return Template("Floor", [](Transform* parent) {
        // One object a cell: the level lays the floor's colliders itself, one per run of cells.
        auto* floor = GameObject::Create("Floor", parent);
        Draw(floor, tileMesh, ground);
        return floor;
    });
}

// A plane `across` units wide facing down at this height: seen from below only, so the minimap
// camera above looks straight through it.
std::shared_ptr<const Mesh> CeilingMesh(float height, float across = 1.0f) {
    auto plane = Mesh::Primitive(PrimitiveType::Plane);
    std::vector<Mesh::Vertex> vertices = plane->vertices();
    for (Mesh::Vertex& corner : vertices) {
        corner.position = Vec3::Scale(corner.position, {across, 1, across}) + Vec3{0, height, 0};
        corner.normal = corner.normal * -1.0f;
    }
    std::vector<std::uint32_t> indices = plane->indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

Template WoodFloor() {
    static const auto boards =
        Textured(Color::FromBytes(150, 104, 66), SurfaceTextures::WoodPlanks(), {2, 1});
    static const auto ceiling =
        Textured(Color::FromBytes(226, 214, 192), SurfaceTextures::Plaster(), {1, 1});
    // On the slab's top, where the maze's floor tiles lie too.
    static const auto boardMesh = PosedPrimitive(PrimitiveType::Plane, {1, 1, 1}, {0, 0.05f, 0});
    // Level with the wall tops, so rooms and corridors are closed overhead.
    static const auto ceilingMesh = CeilingMesh(1.6f);
    return Template("Floor", [](Transform* parent) {
        auto* floor = GameObject::Create("Floor", parent);
        Draw(floor, boardMesh, boards);
        Draw(floor, ceilingMesh, ceiling);
        // The slab the cliff rays land on, its top just under the boards.
        auto* slab = floor->AddComponent<BoxCollider>();
        slab->SetSize({1, 0.1f, 1});
        return floor;
    });
}

Template FloodedFloor() {
    static const auto tiles =
        Textured(Color::FromBytes(100, 108, 104), SurfaceTextures::WetTiles(), {1, 1});
    static const auto water =
        Textured(Color(0.32f, 0.5f, 0.52f, 0.5f), SurfaceTextures::Ripples(), {1, 1});
    static const auto tileMesh = PosedPrimitive(PrimitiveType::Plane, {10, 1, 10}, {0, 0.5f, 0});
    static const auto concrete =
        Textured(Color::FromBytes(70, 78, 80), SurfaceTextures::ConcretePanels(), {1, 1});
    // A few centimetres above the tiles: chests and drums stand in the water.
    static const auto waterMesh = PosedPrimitive(PrimitiveType::Plane, {10, 1, 10}, {0, 0.9f, 0});
    // The low concrete roof of the store, level with the wall tops (1.6 above the tile at the
    // tenth scale the level gives floors).
    static const auto roofMesh = CeilingMesh(16.0f, 10.0f);
    return Template("Floor", [](Transform* parent) {
        auto* floor = GameObject::Create("Floor", parent);
        Draw(floor, tileMesh, tiles);
        Draw(floor, waterMesh, water);
        Draw(floor, roofMesh, concrete);
        return floor;
    });
}

Template Entrance() {
    static const auto pad = Shared(Color::FromBytes(80, 150, 230), Shading::Unlit);
    return Template("Entrance", [](Transform* parent) {
        auto* entrance = GameObject::Create("Entrance", parent);
        Part(PrimitiveType::Cylinder, "Pad", entrance->transform(), {0, -0.48f, 0},
             {0.8f, 0.04f, 0.8f}, pad);
        MinimapIcon(entrance->transform(), Color::FromBytes(80, 150, 230), 0.9f);
        return entrance;
    });
}

Template Exit() {
    static const auto pad = Shared(Color::FromBytes(60, 220, 120), Shading::Unlit);
    static const auto beam = Shared(Color(0.35f, 1.0f, 0.55f, 0.45f), Shading::Unlit);
    return Template("Exit", [](Transform* parent) {
        auto* exit = GameObject::Create("Exit", parent);
        exit->tag = "SceneTrigger";
        auto* volume = exit->AddComponent<BoxCollider>();
        volume->SetSize({0.9f, 1.0f, 0.9f});
        exit->AddComponent<SceneTrigger>()->isShowSettlementPanelAndToBasement = true;
        Part(PrimitiveType::Cylinder, "Pad", exit->transform(), {0, -0.48f, 0}, {0.9f, 0.04f, 0.9f},
             pad);
        Part(PrimitiveType::Cylinder, "Beacon", exit->transform(), {0, 0.6f, 0}, {0.5f, 2.2f, 0.5f},
             beam);
        MinimapIcon(exit->transform(), Color::FromBytes(60, 220, 120), 0.9f,
                    SurfaceTextures::MinimapSymbol::Exit);
        return exit;
    });
}

Template LooseItem() {
    static const auto wood = Shared(Color::FromBytes(176, 128, 70));
    static const auto band = Shared(Color::FromBytes(60, 60, 66));
    static const auto crateMesh =
        PosedPrimitive(PrimitiveType::Cube, {0.34f, 0.36f, 0.34f}, {0, -0.32f, 0});
    static const auto bandMesh =
        PosedPrimitive(PrimitiveType::Cube, {0.36f, 0.06f, 0.36f}, {0, -0.32f, 0});
    return Template("LooseItem", [](Transform* parent) {
        auto* item = GameObject::Create("LooseItem", parent);
        Draw(item, crateMesh, wood);
        Draw(item, bandMesh, band);
        return item;
    });
}

Template Chest(std::string lootTable) {
    static const auto body = Shared(Color::FromBytes(122, 74, 38));
    static const auto metal = Shared(Color::FromBytes(212, 175, 55));
    // Drawn by the chest's own object: a level has thousands of chests. The body and its lid
    // share a material, so one renderer draws both.
    static const auto bodyAndLidMesh =
        Joined({PosedPrimitive(PrimitiveType::Cube, {0.7f, 0.4f, 0.5f}, {0, -0.3f, 0}),
                PosedPrimitive(PrimitiveType::Cube, {0.72f, 0.1f, 0.52f}, {0, -0.06f, 0})});
    // The lock faces forward: the chest's open side.
    static const auto lockMesh =
        PosedPrimitive(PrimitiveType::Cube, {0.1f, 0.12f, 0.04f}, {0, -0.15f, 0.26f});
    return Template("Chest", [lootTable = std::move(lootTable)](Transform* parent) {
        auto* chest = GameObject::Create("Chest", parent);
        chest->tag = "Chest";
        // Tall enough for the step ray at 0.1 above the floor to stop at it, like at a wall.
        auto* box = chest->AddComponent<BoxCollider>();
        box->SetCenter({0, -0.1f, 0});
        box->SetSize({0.7f, 0.8f, 0.5f});
        AddChest(chest, lootTable.c_str(), 1, 4);
        Draw(chest, bodyAndLidMesh, body);
        Draw(chest, lockMesh, metal);
        MinimapIcon(chest->transform(), Color::FromBytes(212, 175, 55), 0.6f,
                    SurfaceTextures::MinimapSymbol::Chest);
        return chest;
    });
}

namespace {

// A chest that blocks a step like a wall and is used from the cell before it, with its loot
// table, its name and its grid.
ChestController* ChestShell(GameObject* object, const std::string& lootTable, const char* name) {
    object->tag = "Chest";
    // Tall enough for the step ray at 0.1 above the floor to stop at it, like at a wall.
    auto* box = object->AddComponent<BoxCollider>();
    box->SetCenter({0, -0.1f, 0});
    box->SetSize({0.7f, 0.8f, 0.5f});
    ChestController* chest = AddChest(object, lootTable.c_str(), 1, 4);
    chest->chestDisplayName = name;
    MinimapIcon(object->transform(), Color::FromBytes(212, 175, 55), 0.6f,
                SurfaceTextures::MinimapSymbol::Chest);
    return chest;
}

// A part of a model drawn by the model's own object: a level has dozens of these.
struct BoxPart {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
};

BoxPart Piece(PrimitiveType type, Vec3 localPosition, Vec3 localScale,
              std::shared_ptr<Material> material) {
    return {PosedPrimitive(type, localScale, localPosition), std::move(material)};
}

// The parts of each material joined into one, materials in the order they first come: one
// renderer a material instead of one a part.
std::vector<BoxPart> JoinedByMaterial(const std::vector<BoxPart>& parts) {
    std::vector<BoxPart> joined;
    for (const BoxPart& part : parts) {
        auto same = [&](const BoxPart& other) { return other.material == part.material; };
        if (std::any_of(joined.begin(), joined.end(), same)) continue;
        std::vector<std::shared_ptr<const Mesh>> meshes;
        for (const BoxPart& other : parts) {
            if (same(other)) meshes.push_back(other.mesh);
        }
        joined.push_back({Joined(meshes), part.material});
    }
    return joined;
}

void DrawAll(GameObject* object, const std::vector<BoxPart>& parts) {
    for (const BoxPart& part : parts) Draw(object, part.mesh, part.material);
}

}  // namespace

Template SupplyCrate(std::string lootTable) {
    static const std::vector<BoxPart> parts = [] {
        auto planks = Shared(Color::FromBytes(86, 104, 62));
        auto slats = Shared(Color::FromBytes(62, 76, 46));
        std::vector<BoxPart> crate{
            Piece(PrimitiveType::Cube, {0, -0.27f, 0}, {0.72f, 0.46f, 0.5f}, planks),
            Piece(PrimitiveType::Cube, {0, -0.02f, 0}, {0.74f, 0.05f, 0.52f}, slats),
            // A white stencilled band on the front, the side it is opened from.
            Piece(PrimitiveType::Cube, {0, -0.24f, 0.255f}, {0.34f, 0.08f, 0.01f},
                  Shared(Color::FromBytes(226, 222, 200)))};
        for (float x : {-0.3f, 0.3f})
            crate.push_back(
                Piece(PrimitiveType::Cube, {x, -0.27f, 0}, {0.06f, 0.48f, 0.52f}, slats));
        return JoinedByMaterial(crate);
    }();
    return Template("SupplyCrate", [lootTable = std::move(lootTable)](Transform* parent) {
        auto* crate = GameObject::Create("SupplyCrate", parent);
        ChestShell(crate, lootTable, "物资箱")->minItems = 2;
        DrawAll(crate, parts);
        return crate;
    });
}

Template ToolLocker(std::string lootTable) {
    static const std::vector<BoxPart> parts = [] {
        auto seam = Shared(Color::FromBytes(40, 46, 52));
        auto handle = Shared(Color::FromBytes(210, 206, 190));
        // Two doors meeting in the middle of the front, with vents at the top.
        std::vector<BoxPart> locker{
            Piece(PrimitiveType::Cube, {0, 0.08f, 0}, {0.66f, 1.16f, 0.44f},
                  Shared(Color::FromBytes(96, 116, 128))),
            Piece(PrimitiveType::Cube, {0, 0.08f, 0.222f}, {0.015f, 1.1f, 0.01f}, seam)};
        for (float x : {-0.16f, 0.16f}) {
            for (int vent = 0; vent < 3; ++vent)
                locker.push_back(Piece(PrimitiveType::Cube, {x, 0.52f - vent * 0.05f, 0.222f},
                                       {0.2f, 0.018f, 0.01f}, seam));
            locker.push_back(Piece(PrimitiveType::Cube, {x * 0.25f, 0.05f, 0.232f},
                                   {0.02f, 0.14f, 0.02f}, handle));
        }
        return JoinedByMaterial(locker);
    }();
    return Template("ToolLocker", [lootTable = std::move(lootTable)](Transform* parent) {
        auto* locker = GameObject::Create("ToolLocker", parent);
        ChestShell(locker, lootTable, "工具柜")->chestGridHeight = 3;
        DrawAll(locker, parts);
        return locker;
    });
}

Template OilDrum() {
    static const std::vector<BoxPart> parts = [] {
        auto hoop = Shared(Color::FromBytes(88, 52, 30));
        std::vector<BoxPart> drum{Piece(PrimitiveType::Cylinder, {0.1f, -0.27f, 0.05f},
                                        {0.32f, 0.46f, 0.32f},
                                        Shared(Color::FromBytes(168, 92, 40)))};
        for (float y : {-0.4f, -0.14f})
            drum.push_back(
                Piece(PrimitiveType::Cylinder, {0.1f, y, 0.05f}, {0.335f, 0.012f, 0.335f}, hoop));
        return JoinedByMaterial(drum);
    }();
    return Template("OilDrum", [](Transform* parent) {
        auto* drum = GameObject::Create("OilDrum", parent);
        DrawAll(drum, parts);
        return drum;
    });
}

// A keypad of twelve keys under a small green display, on the safe box's door.
void Keypad(Transform* door) {
    static const auto base = Shared(Color::FromBytes(30, 32, 38));
    static const auto key = Shared(Color::FromBytes(188, 192, 200));
    static const auto screen = Shared(Color::FromBytes(90, 230, 140), Shading::Unlit);
    Part(PrimitiveType::Cube, "Keypad", door, {0.13f, -0.04f, 0.295f}, {0.13f, 0.2f, 0.012f}, base);
    Part(PrimitiveType::Cube, "Display", door, {0.13f, 0.035f, 0.302f}, {0.1f, 0.03f, 0.004f},
         screen);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            Part(PrimitiveType::Cube, "Key", door,
                 {0.095f + column * 0.035f, -0.01f - row * 0.035f, 0.302f},
                 {0.024f, 0.024f, 0.008f}, key);
    }
}

namespace {

// A safe box whose lock is set by `lock`: a fixed password or the code of the day.
Template LockedSafeBox(std::string lootTable, std::function<void(ChestController&)> lock) {
    static const auto steel = Shared(Color::FromBytes(112, 120, 132));
    static const auto door = Shared(Color::FromBytes(70, 76, 88));
    static const auto chrome = Shared(Color::FromBytes(200, 204, 210));
    return Template("SafeBox",
                    [lootTable = std::move(lootTable), lock = std::move(lock)](Transform* parent) {
                        auto* safe = GameObject::Create("SafeBox", parent);
                        safe->tag = "Chest";
                        auto* box = safe->AddComponent<BoxCollider>();
                        box->SetCenter({0, -0.1f, 0});
                        box->SetSize({0.6f, 0.8f, 0.55f});
                        Part(PrimitiveType::Cube, "Body", safe->transform(), {0, -0.12f, 0},
                             {0.6f, 0.76f, 0.55f}, steel);
                        // The door, its dial and its keypad face forward: the side the safe box is
                        // used from.
                        Part(PrimitiveType::Cube, "Door", safe->transform(), {0, -0.12f, 0.28f},
                             {0.52f, 0.66f, 0.02f}, door);
                        Part(PrimitiveType::Cylinder, "Dial", safe->transform(),
                             {-0.1f, -0.12f, 0.3f}, {0.12f, 0.02f, 0.12f}, chrome)
                            ->transform()
                            ->SetLocalEulerAngles({90, 0, 0});
                        Keypad(safe->transform());
                        ChestController* chest = AddChest(safe, lootTable.c_str(), 2, 3);
                        chest->isSafeBox = true;
                        lock(*chest);
                        MinimapIcon(safe->transform(), Color::FromBytes(150, 200, 255), 0.6f,
                                    SurfaceTextures::MinimapSymbol::Chest);
                        return safe;
                    });
}

}  // namespace

Template SafeBox(std::string lootTable, std::string password) {
    return LockedSafeBox(std::move(lootTable),
                         [password = std::move(password)](ChestController& chest) {
                             chest.safeBoxPassword = password;
                         });
}

Template DailySafeBox(std::string lootTable) {
    return LockedSafeBox(std::move(lootTable),
                         [](ChestController& chest) { chest.useTimeBasedPassword = true; });
}

Template CodeNote(const std::string& code) {
    return Template("CodeNote", [code](Transform* parent) {
        auto paper = Material::Create(Color::white(), Shading::Unlit);
        paper->mainTexture = SurfaceTextures::CodeNote(code);
        auto* note = GameObject::Create("CodeNote", parent);
        // Facing out of the dead end, a hair in front of the wall behind it.
        MeshRenderer* sheet = Part(PrimitiveType::Quad, "Paper", note->transform(),
                                   {0, 0.32f, -0.47f}, {0.5f, 0.19f, 1}, paper);
        sheet->transform()->SetLocalEulerAngles({0, 180, 0});
        return note;
    });
}

Template Body(std::string lootTable) {
    static const auto cloth = Shared(Color::FromBytes(150, 48, 40));
    static const auto straw = Shared(Color::FromBytes(196, 170, 100));
    return Template("Body", [lootTable = std::move(lootTable)](Transform* parent) {
        auto* body = GameObject::Create("Body", parent);
        body->tag = "deadbody_chest";
        // Flat on the floor: below the step ray, above the floor for the downward use ray.
        auto* box = body->AddComponent<BoxCollider>();
        box->SetCenter({0, -0.39f, 0});
        box->SetSize({0.6f, 0.1f, 0.6f});
        Part(PrimitiveType::Cube, "Torso", body->transform(), {0, -0.4f, -0.05f},
             {0.36f, 0.1f, 0.56f}, cloth);
        Part(PrimitiveType::Sphere, "Head", body->transform(), {0, -0.38f, 0.32f},
             {0.22f, 0.14f, 0.22f}, straw);
        ChestController* chest = AddChest(body, lootTable.c_str(), 1, 3);
        chest->chestDisplayName = "敌人的尸体";
        chest->chestGridWidth = 3;
        MinimapIcon(body->transform(), Color::FromBytes(200, 70, 60), 0.35f);
        return body;
    });
}

Template Door() {
    static const auto frame = Shared(Color::FromBytes(92, 86, 78));
    static const auto wood = Shared(Color::FromBytes(132, 88, 52));
    return Template("Door", [](Transform* parent) {
        auto* door = GameObject::Create("Door", parent);
        Part(PrimitiveType::Cube, "Lintel", door->transform(), {0, 1.0f, 0}, {1, 0.2f, 0.3f},
             frame);
        // The hinge sits at the left post; the leaf hangs from it.
        auto* hinge = GameObject::Create("Hinge", door->transform());
        hinge->transform()->SetLocalPosition({-0.45f, 0, 0});
        MeshRenderer* leaf = Part(PrimitiveType::Cube, "Leaf", hinge->transform(), {0.45f, 0.2f, 0},
                                  {0.9f, 1.4f, 0.08f}, wood);
        leaf->gameObject()->tag = "Door";
        // Deeper than the leaf, so that the use ray reaches it from the cells on both sides.
        leaf->gameObject()->AddComponent<BoxCollider>()->SetSize({1, 1, 0.5f / 0.08f});
        auto* controller = door->AddComponent<DoorController>();
        controller->doorToRotate = hinge->transform();
        return door;
    });
}

Template PathMarker() {
    return Template("PathMarker", [](Transform* parent) {
        MeshRenderer* marker =
            MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "PathMarker", parent);
        marker->transform()->SetLocalScale({0.15f, 0.02f, 0.15f});
        marker->material().shading = Shading::Unlit;
        return marker->gameObject();
    });
}

}  // namespace satchel::MazeLevelTemplates
