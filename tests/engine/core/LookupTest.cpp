/*
 * Checks finding objects by name, path, tag and component type, and how parent links affect poses
 * and sibling order. The fixture builds Root with the children Arm and Hidden, and Hand under Arm.
 * Hand and Hidden carry the same tag and component, but Hidden is inactive, so each lookup shows
 * whether it skips inactive objects.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace satchel {
namespace {

using testing::Recorder;

class Marker : public Component {};

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        root = GameObject::Create("Root");
        auto* arm = GameObject::Create("Arm", root->transform());
        hand = GameObject::Create("Hand", arm->transform());
        hand->tag = "Player";
        hand->AddComponent<Marker>();
        hidden = GameObject::Create("Hidden", root->transform());
        hidden->AddComponent<Marker>();
        hidden->tag = "Player";
        hidden->SetActive(false);
        // Wakes what was just made without running a frame.
        World::Get().WakePending();
    }
    GameObject* root = nullptr;
    GameObject* hand = nullptr;
    GameObject* hidden = nullptr;
};

TEST_F(LookupTest, ByNameTagPathAndType) {
    EXPECT_EQ(GameObject::Find("Hand"), hand);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindIncludingInactive("Hidden"), hidden);
    // A path is followed one name at a time from the transform it is asked on, which is not part
    // of the path itself.
    EXPECT_EQ(root->transform()->Find("Arm/Hand"), hand->transform());
    EXPECT_EQ(root->transform()->Find("Arm/Foot"), nullptr);
    // Hidden has the tag too, but is left out for being inactive.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{hand});
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
}

// FindObjectOfType remembers its answers; each change below must show in the next one.
TEST_F(LookupTest, TypeLookupFollowsTheWorld) {
    Marker* shown = hand->GetComponent<Marker>();
    Marker* unseen = hidden->GetComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), shown);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    // The line above got an empty answer for this type, and that answer must not be kept once a
    // component is added.
    auto* added = GameObject::Create("Added")->AddComponent<Recorder>();
    EXPECT_EQ(FindObjectOfType<Recorder>(), added);
    hand->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>(true), shown);
    hidden->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Marker>(), unseen);
    hand->SetActive(true);
    // Both markers are active now, and hand got its marker first.
    EXPECT_EQ(FindObjectOfType<Marker>(), shown) << "the first in creation order wins";
    root->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr) << "a parent hides its children";
    root->SetActive(true);
    // Hidden is active at this point, so the move changes no answer yet; hiding it next must reach
    // its new child.
    hand->transform()->SetParent(hidden->transform(), false);
    hidden->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr) << "moved under a parent then hidden";
    hidden->SetActive(true);
    // Removes the component only; hand itself lives on.
    DestroyImmediate(shown);
    EXPECT_EQ(FindObjectOfType<Marker>(), unseen);
    DestroyImmediate(added->gameObject());
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LookupTest, InParentsAndChildren) {
    root->AddComponent<Recorder>();
    // The search climbs past the direct parent: Recorder sits on Root, two levels above Hand.
    EXPECT_NE(hand->GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), hand->GetComponent<Marker>());
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
}

TEST_F(LookupTest, ReparentingKeepsOrResetsTheWorldPose) {
    root->transform()->SetPosition({10, 0, 0});
    auto* box = GameObject::Create("Box");
    box->transform()->SetPosition({1, 2, 3});
    box->transform()->SetParent(root->transform(), true);
    // With true, the world position is kept and the local one becomes (-9, 2, 3).
    EXPECT_EQ(box->transform()->position(), (Vec3{1, 2, 3}));
    box->transform()->SetParent(nullptr, true);
    box->transform()->SetParent(root->transform(), false);
    // With false, the local position is kept: (1, 2, 3) is now read relative to Root at x = 10,
    // giving 11.
    EXPECT_EQ(box->transform()->position(), (Vec3{11, 2, 3}));
}

TEST_F(LookupTest, SiblingOrder) {
    auto* last = GameObject::Create("Last", root->transform());
    last->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), last->transform());
    last->transform()->SetAsLastSibling();
    // Indices count from zero, so last among Arm, Hidden and Last is 2.
    EXPECT_EQ(last->transform()->GetSiblingIndex(), root->transform()->childCount() - 1);
}

}  // namespace
}  // namespace satchel
