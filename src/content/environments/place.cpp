/*
 * Turns the description of an environment into scene objects under a parent. The chess set's
 * lighting is copied out first, because the place is then moved into a shared BakedPlace. The
 * meshes and textures get closures that hold that object, so modelling and baking wait until
 * something asks for them.
 */
#include "content/environments/place.h"

#include <memory>
#include <utility>

#include "content/environments/baked_place.h"
#include "content/environments/finishes.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Content {
namespace {

void AddMesh(Platform::SceneObject& parent, Platform::Mesh mesh, Platform::Material material) {
    material.hazy = false;  // The haze is baked in.
    auto& renderer = parent.AddChild(mesh.name).Add<Platform::MeshRenderer>();
    renderer.mesh = std::make_shared<Platform::Mesh>(std::move(mesh));
    renderer.material = std::make_shared<Platform::Material>(std::move(material));
}

}  // namespace

void Stage(Place place, Platform::SceneObject& parent) {
    static_cast<Platform::Atmosphere&>(parent.Add<Platform::Lighting>()) = place.setLighting;

    const auto baked = std::make_shared<BakedPlace>(std::move(place));
    for (const Finish finish : FINISHES) {
        if (finish == Finish::Unseen) continue;
        const Platform::Material material = MaterialOf(finish);
        for (const Zone zone : ZONES)
            AddMesh(parent, {NameOf(finish), [=] { return baked->MeshOf(finish, zone); }}, material);
    }
    // The closures keep a reference to a sheet inside the shared object, so they must hold that
    // object too, or the reference would dangle after Stage returns.
    for (const Sheet& sheet : baked->place.sheets) {
        const Platform::Texture texture{sheet.name, [baked, &sheet] { return baked->Paint(sheet); }};
        AddMesh(parent, {sheet.name, [baked, &sheet] { return Grid(sheet.cells, sheet.surface); }},
                {.shading = Platform::Material::Shading::Baked,
                 .texture = std::make_shared<Platform::Texture>(texture)});
    }
}

}  // namespace Content
