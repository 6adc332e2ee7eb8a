/*
 * Tells the TypeRegistry which physics types data files can name and ties each field name to a C++
 * member. The Collider2D fields are registered once, ahead of the four collider components that
 * take them up through Base.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& r) {
  // The numbers must equal the enumerator values of RigidbodyType2D, or a name in a file would
  // select another body type.
  r.Enum<RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
  // The base is abstract: registered for its fields only, never created from data.
  r.Struct<Collider2D>("Collider2D").Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
  r.Component<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size);
  r.Component<CircleCollider2D>("CircleCollider2D").Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
  r.Component<PolygonCollider2D>("PolygonCollider2D").Base<Collider2D>().Field("points", &PolygonCollider2D::points);
  r.Component<EdgeCollider2D>("EdgeCollider2D").Base<Collider2D>().Field("points", &EdgeCollider2D::points);
  // LoadAndApply asks Resources for this asset by its C++ type.
  r.Asset<PhysicsSettings>("PhysicsSettings")
      .Field("layerNames", &PhysicsSettings::layerNames)
      .Field("layerCollisions", &PhysicsSettings::layerCollisions);
  r.Component<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("gravityScale", &Rigidbody2D::gravityScale);
}

}  // namespace engine
