/*
 * Turns lifecycle hooks into text entries such as "first.Awake", whose order across several
 * components a test can then compare.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace satchel::testing {

// One list for the whole process, kept from test to test until somebody clears it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Component {
public:
    std::string label = "r";
    bool recordFrames = false;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFrames) Note("FixedUpdate");
    }
    void Update() override {
        if (recordFrames) Note("Update");
    }
    void LateUpdate() override {
        if (recordFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Reads label when the hook runs, so a hook that comes before a test sets label is noted under
    // "r".
    void Note(const char* hook) { Journal().push_back(label + "." + hook); }
};

}  // namespace satchel::testing
