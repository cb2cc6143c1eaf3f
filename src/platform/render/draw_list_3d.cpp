/*
 * Flattens the scene tree, depth first, into the lists of a DrawList3D. Matrix and highlight
 * travel down by value, so what a child changes never reaches its siblings. Meshes enter the list
 * as they are met, while sprites, blocks and floors wait in the gatherer until the walk is over,
 * because sprites have to be sorted and the shadows depend on all blocks and on the atmosphere
 * found along the way.
 */
#include "platform/render/draw_list_3d.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "platform/render/highlight.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shadow.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

MeshData UnitSquare() {
    constexpr glm::vec3 FRONT(0, 0, -1);
    return {{{{-0.5f, -0.5f, 0}, FRONT, {0, 1}},
             {{-0.5f, 0.5f, 0}, FRONT, {0, 0}},
             {{0.5f, 0.5f, 0}, FRONT, {1, 0}},
             {{0.5f, -0.5f, 0}, FRONT, {1, 1}}},
            {0, 1, 2, 0, 2, 3}};
}

DrawList3D::Item SpriteItem(const SpriteRenderer& sprite, const glm::mat4& model) {
    // All sprites share this one mesh. Batches compares meshes by reference, so a mesh for each
    // sprite would keep them from being joined.
    static const MeshRef square = std::make_shared<Mesh>(Mesh{"sprite", UnitSquare});
    // A negative scale mirrors the square about its centre. A single flip also reverses the
    // winding of its triangles, which is why the item has to be two-sided.
    const glm::vec2 flip(sprite.flipX ? -1 : 1, sprite.flipY ? -1 : 1);
    return {square,
            {.shading = Material::Shading::Baked,
             .blend = Material::Blend::Alpha,
             .color = sprite.color,
             .texture = sprite.texture,
             .twoSided = true,
             .hazy = false},
            glm::scale(model, glm::vec3(sprite.size * flip, 1))};
}

// The lengths of the three axis columns, so rotation drops out and a mirrored axis still gives a
// positive scale.
glm::vec3 ScaleOf(const glm::mat4& model) {
    return {glm::length(model[0]), glm::length(model[1]), glm::length(model[2])};
}

// One walk over the tree, which hands each object's place and highlight down to its children.
class Gatherer {
public:
    explicit Gatherer(DrawList3D& list) : list(list) {}

    void Gather(const SceneObject& root) {
        Visit(root, {});
        // The multimap runs from the lowest sorting order to the highest, and keeps sprites of
        // equal order as the walk met them.
        for (auto& [order, item] : sprites) list.sprites.push_back(std::move(item));
        list.shadows = ThrowShadows(blocks, std::move(floors), list.atmosphere.key.from);
    }

private:
    struct Inherited {
        glm::mat4 model{1};
        Base::Color overlay{0};
        int outline = DrawList3D::NO_OUTLINE;
    };

    void Visit(const SceneObject& object, Inherited state) {
        // An inactive object hides its whole subtree, as its children are not visited either.
        if (!object.IsActive()) return;
        state.model *= object.local.Matrix();
        // Looked up before the components are taken, so it applies to the object's own meshes
        // wherever it stands among them. An enabled highlight replaces the inherited overlay even
        // with a strength of 0, but the inherited outline stays unless this one is highlighted
        // itself.
        if (const auto* highlight = object.Find<Highlight>(); highlight && highlight->IsEnabled()) {
            state.overlay = {glm::vec3(highlight->overlayColor), Base::Clamp01(highlight->overlay)};
            if (highlight->highlighted) {
                state.outline = static_cast<int>(list.outlines.size());
                list.outlines.push_back(highlight->outlineColor);
            }
        }
        for (const auto& component : object.Components()) {
            if (component->IsEnabled()) Take(component.get(), state);
        }
        for (const auto& child : object.Children()) Visit(*child, state);
    }

    void Take(const Component* component, const Inherited& state) {
        const glm::mat4& model = state.model;
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component)) {
            if (!mesh->mesh || !mesh->material) return;
            list.meshes.push_back({mesh->mesh, *mesh->material, model, state.overlay, state.outline});
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component)) {
            if (sprite->texture) sprites.emplace(sprite->sortingOrder, SpriteItem(*sprite, model));
        } else if (const auto* caster = dynamic_cast<const ShadowCaster*>(component)) {
            const glm::vec3 scale = ScaleOf(model);
            // With a scale of (2, 1, 3), half sizes of (0.5, 0.5) become (1, 1.5) and a radius of
            // 0.1 becomes 0.2. Taking the smaller scale keeps a corner that fitted the block from
            // outgrowing its shorter side.
            blocks.push_back({model[3], caster->halfSize * glm::vec2(scale.x, scale.z),
                              caster->cornerRadius * std::min(scale.x, scale.z), caster->height * scale.y});
        } else if (const auto* catcher = dynamic_cast<const ShadowCatcher*>(component)) {
            const glm::vec3 scale = ScaleOf(model);
            floors.push_back({model[3], catcher->halfSize * glm::vec2(scale.x, scale.z)});
        } else if (const auto* lighting = dynamic_cast<const Lighting*>(component)) {
            // The first enabled Lighting in the walk wins, and later ones are ignored.
            if (!std::exchange(lit, true)) list.atmosphere = *lighting;
        }
    }

    DrawList3D& list;
    std::multimap<int, DrawList3D::Item> sprites;
    std::vector<ShadowBlock> blocks;
    std::vector<ShadowFloor> floors;
    bool lit = false;
};

}  // namespace

DrawList3D::DrawList3D(const SceneObject& root) {
    Gatherer(*this).Gather(root);
}

}  // namespace Platform
