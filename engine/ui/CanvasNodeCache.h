#pragma once
// The UI components of each object the canvas walk visits, found once per change.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace satchel {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectMask;
class Text;

/// Remembers, for every object a canvas walk passes, its graphics (told apart as images and
/// texts), canvas groups and rect masks, so a frame's walk does not search and cast the
/// components of every object again. An object's entry is found afresh when its components
/// change (`GameObject::componentsStamp`); enabled and living flags are read at each walk.
class CanvasNodeCache {
public:
    /// A graphic with what it is.
    struct Drawn {
        Graphic* graphic = nullptr;
        const Image* image = nullptr;
        const Text* text = nullptr;
    };

    /// What one object holds for the canvas.
    struct Node {
        std::uint64_t stamp = 0;
        std::uint64_t walk = 0;  // the last walk that passed it
        bool rect = false;       // its transform is a rect transform
        std::vector<Drawn> graphics;
        std::vector<CanvasGroup*> groups;
        std::vector<RectMask*> masks;
    };

    /// The object's parts, found afresh if its components changed since.
    const Node& Of(const GameObject& object);
    /// Ends a walk: forgets the objects no recent walk passed once they outnumber those seen.
    void EndWalk();

private:
    static void Fill(const GameObject& object, Node& node);

    std::unordered_map<const GameObject*, Node> nodes_;
    std::uint64_t walk_ = 1;
    std::size_t seen_ = 0;
};

}  // namespace satchel
