/*
 * On waking, counts the copies of its component to decide whether its object stays or goes.
 */
#include "src/dialogue/BieShangWo.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace satchel {

void BieShangWo::Awake() {
    // The search finds this copy too, so a count of 1 means it is alone.
    if (FindObjectsOfType<BieShangWo>(true).size() > 1) {
        DestroyImmediate(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
}

}  // namespace satchel
