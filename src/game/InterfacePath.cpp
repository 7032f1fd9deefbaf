/*
 * Resolves an interface object by its path under a cached root, with a search by bare name as the
 * second try.
 */
#include "src/game/InterfacePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace satchel {

GameObject* InterfacePath::Find(Ref<GameObject>& root, std::string_view path) {
    if (!root) root = GameObject::FindIncludingInactive(RootName);
    if (root) {
        if (Transform* found = root->transform()->Find(path)) return found->gameObject();
    }
    const size_t slash = path.rfind('/');
    // "A/B/C" is searched as "C"; a path without a slash is used whole.
    return GameObject::Find(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace satchel
