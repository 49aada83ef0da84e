/*
 * Builds hanging things from physics bodies joined from the top down: an anchor, links each
 * jointed to the one above, and a load fastened to the lowest links. Callers must make them in
 * that order, since each step needs bodies from an earlier one. Sizes and offsets arrive in pixels
 * and are converted here.
 */
#include "hazards/chain_rig.h"

#include "kit/graphics/sprite_batch.h"
#include "shell/art/fixture_art.h"
#include "shell/asset_loader.h"

namespace tarn {
namespace {

constexpr float AnchorHeight = 24;
constexpr Vector2 AnchorOffset{0, -37};  // from the centre of the cell below it
constexpr Vector2 LinkSize{6, 8};
// The anchor reaches 12 px below its centre and the link 4 px above its own, so the two overlap by
// 3 px.
constexpr float FirstLinkDrop = 13;  // below the anchor's centre
constexpr Vector2 LinkTop{0, -3};    // where a link hangs from the one above
constexpr Vector2 LinkHook{0, -1};   // where a load hangs from it

// The position is already in simulation units, but the size is in pixels. The collision mask
// leaves out chain links, so overlapping neighbours do not push each other apart.
physics::BodyDef Swinging(Vector2 position, Vector2 size, ChainRig::Material material) {
  return {.Shape = physics::Box{ToSimulation(size)},
          .Type = physics::BodyType::Dynamic,
          .Position = position,
          .Density = material.Density,
          .LinearDamping = material.Damping,
          .AngularDamping = material.Damping,
          .Category = CollisionCategory::ChainLink,
          .CollidesWith = CollisionCategory::PlayerProxy | CollisionCategory::RagdollPart};
}

}  // namespace

// Every body is made here, so that RemoveFromWorld can find it.
physics::Body& ChainRig::Add(const physics::BodyDef& def) {
  return *bodies_.emplace_back(&world_->CreateBody(def));
}

physics::Body& ChainRig::AddAnchor(Vector2 cellCentre, float width) {
  return Add({.Shape = physics::Box{ToSimulation(Vector2(width, AnchorHeight))},
              .Position = ToSimulation(cellCentre + AnchorOffset),
              .Category = CollisionCategory::ChainAnchor,
              .CollidesWith = CollisionCategory::None});
}

// With a count of 0 it returns the anchor itself.
physics::Body& ChainRig::AddChain(physics::Body& anchor, float offset, int linkCount,
                                  Material material) {
  physics::Body* above = &anchor;
  for (int index = 0; index < linkCount; ++index) {
    const bool isFirst = index == 0;
    const Vector2 drop = isFirst ? Vector2(offset, FirstLinkDrop) : Vector2(0, LinkSize.y);
    physics::BodyDef def = Swinging(above->Position() + ToSimulation(drop), LinkSize, material);
    // Both anchors name one point: for a later link, 8 - 3 = 5 px below the upper centre is also 3
    // px above the new link's centre.
    physics::JointDef joint{
        .A = above, .AnchorA = ToSimulation(drop + LinkTop), .AnchorB = ToSimulation(LinkTop)};
    if (isFirst) {
      // The first link is fixed in place and its joint locked, so the swinging starts at the
      // second.
      def.Type = physics::BodyType::Static;
      joint.Limits = physics::AngleLimits{0, 0};
    }
    // The joint can be completed only once the new body exists, and that body then carries the
    // next link.
    above = joint.B = &Add(def);
    world_->CreateJoint(joint);
    links_.push_back(above);
  }
  return *above;
}

physics::Body& ChainRig::AddLoad(Vector2 centre, Vector2 size, Material material) {
  return Add(Swinging(ToSimulation(centre), size, material));
}

void ChainRig::Fasten(physics::Body& load, float height, physics::Body& link, float swingLimit) {
  // The sideways offset comes from where the bodies are now, so call this while they are still
  // unrotated. A link 20 px left of the load's centre is fastened 20 px left on the load; y grows
  // downward, hence -height.
  world_->CreateJoint({.A = &load,
                       .B = &link,
                       .AnchorA = {link.Position().x - load.Position().x, ToSimulation(-height)},
                       .AnchorB = ToSimulation(LinkHook),
                       .Limits = physics::AngleLimits{-swingLimit, swingLimit}});
}

void ChainRig::DrawLinks(SpriteBatch& batch) const {
  for (const physics::Body* link : links_) {
    batch.Draw(AssetLoader::ObjectSheet, ToDisplay(link->Position()),
               {.Source = FixtureArt::Link,
                .Rotation = link->Rotation(),
                .Origin = FixtureArt::LinkOrigin});
  }
}

// The lists are not emptied, so call this once per rig.
void ChainRig::RemoveFromWorld() {
  for (physics::Body* body : bodies_) world_->Remove(*body);
}

}  // namespace tarn
