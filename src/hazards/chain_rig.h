// The bodies and joints of things that hang from the ceiling. All measures are in pixels.
#pragma once

#include <vector>

#include "stage/bodies.h"

namespace tarn {

class ChainRig {
 public:
  struct Material {
    float Density;
    float Damping;
  };

  explicit ChainRig(physics::World& world) : world_(&world) {}

  // In the ceiling over the cell.
  physics::Body& AddAnchor(Vector2 cellCentre, float width);

  // Hangs links from the anchor, `offset` to the right of its centre. Returns the lowest.
  physics::Body& AddChain(physics::Body& anchor, float offset, int linkCount, Material material);

  physics::Body& AddLoad(Vector2 centre, Vector2 size, Material material);

  // Fastens a chain's lowest link to the point of the load that is `height` above its centre.
  void Fasten(physics::Body& load, float height, physics::Body& link, float swingLimit);

  void DrawLinks(SpriteBatch& batch) const;
  void RemoveFromWorld();

 private:
  physics::Body& Add(const physics::BodyDef& def);

  physics::World* world_;
  std::vector<physics::Body*> bodies_;
  std::vector<const physics::Body*> links_;
};

}  // namespace tarn
