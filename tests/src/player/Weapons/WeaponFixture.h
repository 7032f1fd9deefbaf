/*
 * Builds a small world in code for the weapon tests, without a scene or asset files. Firearm and
 * AmmoBox describe items, MakeItem turns a description into an item on the canvas, and Drop and
 * EquipNew put it in a grid through PlaceItem. Placing a firearm in the slot is what makes the
 * avatar hold it, so tests rarely need to call the player to equip. The raw pointers refer to
 * objects of the engine's world and go stale when that world is reset.
 */
#pragma once
// An avatar with a weapon slot, a backpack grid, an ammunition display and a trail pool,
// standing at the origin and facing +z, with walls and enemies to put in its line of fire.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemGrid.h"
#include "src/monsters/EnemyHealth.h"
#include "src/player/BulletPoolManager.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponStats.h"
#include "src/player/WeaponUI.h"

namespace satchel {

/// A weapon model with its stats and a muzzle half a unit ahead.
inline Template TestWeaponModel(bool withStats = true) {
    // The flag is captured by value because the template runs its function long after this call
    // has returned.
    return Template("TestGunModel", [withStats](Transform* parent) {
        GameObject* model = GameObject::Create("TestGunModel", parent);
        GameObject* muzzle = GameObject::Create("Muzzle", model->transform());
        muzzle->transform()->SetLocalPosition({0, 0.2f, 0.5f});
        // Without stats the muzzle still exists but nothing refers to it, which gives the equip
        // tests a model that must be rejected.
        if (withStats) model->AddComponent<WeaponStats>()->muzzlePoint = muzzle->transform();
        return model;
    });
}

inline Template TestTrail() {
    return Template("Trail", [](Transform* parent) {
        GameObject* trail = GameObject::Create("Trail", parent);
        trail->AddComponent<LineRenderer>();
        return trail;
    });
}

// The model carries no Animator, so reloading such a gun logs a warning about the missing one. A
// width of 2 makes the gun cover two cells in a row, which the swap cases rely on.
inline std::shared_ptr<ItemData> Firearm(std::string name, std::string calibre, int magazine,
                                         float damage) {
    auto data = std::make_shared<ItemData>();
    data->itemName = std::move(name);
    data->itemType = ItemType::Firearm;
    data->ammoType = std::move(calibre);
    data->maxAmmo = magazine;
    data->bulletDamage = damage;
    data->weaponModelTemplate = TestWeaponModel();
    data->width = 2;
    return data;
}

inline std::shared_ptr<ItemData> AmmoBox(std::string name, std::string calibre, int width = 1) {
    auto data = std::make_shared<ItemData>();
    data->itemName = std::move(name);
    data->itemType = ItemType::Ammunition;
    data->ammoType = std::move(calibre);
    data->width = width;
    return data;
}

class WeaponFixture : public ::testing::Test {
protected:
    // The order matters: references are assigned after the components are added but before the
    // first frame, when the player reports missing ones and the pool fills itself from its
    // template. The log is cleared last, so a test sees just the messages it causes.
    void SetUp() override {
        ResetEngineState();
        canvas = Canvas::Create("Canvas");
        slot = MakeGrid("WeaponSlot", 4, 2, GridType::FirearmOnly);
        backpack = MakeGrid("Backpack", 4, 2, GridType::Any);
        GameObject* display =
            GameObject::CreateWith<RectTransform>("AmmoText", canvas->transform());
        ammoText = display->AddComponent<Text>();
        auto* ui = display->AddComponent<WeaponUI>();
        ui->ammoText = ammoText;
        auto* pool = GameObject::Create("BulletPool")->AddComponent<BulletPoolManager>();
        pool->trailTemplate = TestTrail();
        GameObject* avatar = GameObject::Create("Player");
        avatar->tag = "Player";
        holder = GameObject::Create("WeaponHolder", avatar->transform())->transform();
        player = avatar->AddComponent<PlayerController>();
        player->weaponHolder = holder;
        player->weaponSlotGrid = slot;
        player->inventoryGrids = {backpack};
        player->weaponUI = ui;
        player->bulletTrailTemplate = TestTrail();
        player->shootingLayerMask = Layers::DefaultRaycastMask;
        pistol = Firearm("Pistol", "9mm", 15, 20);
        runner.Step(2);
        Log::ClearCapture();
    }
    ItemGrid* MakeGrid(std::string name, int width, int height, GridType type) {
        GameObject* object =
            GameObject::CreateWith<RectTransform>(std::move(name), canvas->transform());
        auto* grid = object->AddComponent<ItemGrid>();
        grid->gridSizeWidth = width;
        grid->gridSizeHeight = height;
        grid->allowedItemType = type;
        return grid;
    }
    InventoryItem* MakeItem(std::shared_ptr<ItemData> data) {
        GameObject* object = Instantiate(itemTemplate, canvas->transform());
        // The name is read before the data is moved into the item; after the move the pointer
        // would be empty.
        object->name = data->itemName;
        auto* item = object->GetComponent<InventoryItem>();
        item->Set(std::move(data));
        return item;
    }
    /// A new item placed in the grid at (x, y) through the validated placement.
    InventoryItem* Drop(std::shared_ptr<ItemData> data, ItemGrid* grid, int x = 0, int y = 0) {
        InventoryItem* item = MakeItem(std::move(data));
        InventoryItem* overlap = nullptr;
        // A failed placement marks the test as failed but does not stop it, so the item is still
        // returned.
        EXPECT_TRUE(grid->PlaceItem(*item, x, y, overlap));
        return item;
    }
    InventoryItem* EquipNew(std::shared_ptr<ItemData> data, int loaded) {
        InventoryItem* item = MakeItem(std::move(data));
        // The count must be set before placing, because placing in the slot equips the gun at once
        // and takes the count from the item.
        item->currentAmmo = loaded;
        InventoryItem* overlap = nullptr;
        EXPECT_TRUE(slot->PlaceItem(*item, 0, 0, overlap));
        return item;
    }
    /// A solid box across the line of fire at distance z.
    GameObject* Block(std::string name, float z) {
        GameObject* block = GameObject::Create(std::move(name));
        block->transform()->SetPosition({0, 0, z});
        // The box is 0.2 deep and centred on z, so a shot meets its face at z - 0.1: a block at 4
        // is hit at 3.90.
        block->AddComponent<BoxCollider>()->SetSize({1, 1, 0.2f});
        return block;
    }
    // A block that also carries the enemy tag and health, so a shot damages it instead of passing
    // through as it would a wall.
    EnemyHealth* Enemy(std::string name, float z) {
        GameObject* body = Block(std::move(name), z);
        body->tag = "Enemy";
        return body->AddComponent<EnemyHealth>();
    }
    // Reads the held instance, not the item, and needs a weapon in the hand.
    int LoadedAmmo() const { return player->currentWeaponInstance->currentAmmo; }
    /// Fires after letting new colliders settle and the avatar come to rest.
    void Fire() {
        runner.Step();
        player->FireWeapon();
    }

    HeadlessRunner runner;
    Canvas* canvas = nullptr;
    ItemGrid* slot = nullptr;
    ItemGrid* backpack = nullptr;
    Text* ammoText = nullptr;
    Transform* holder = nullptr;
    PlayerController* player = nullptr;
    // Shared description: items made from it have separate counts, and tests compare this pointer
    // to tell which gun is held.
    std::shared_ptr<ItemData> pistol;
    // Created with the fixture object, and so before SetUp resets the engine; items are
    // instantiated from it later.
    Template itemTemplate = InventoryItemTemplate::Create();
};

}  // namespace satchel
