#pragma once
// Registers the physics components and their fields for data files.
namespace engine {

class TypeRegistry;

/// Collider2D (isTrigger, offset), BoxCollider2D (size), CircleCollider2D (radius),
/// PolygonCollider2D (points), EdgeCollider2D (points), Rigidbody2D (bodyType, gravityScale),
/// the RigidbodyType2D enum, and the PhysicsSettings data asset (layerNames, layerCollisions).
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
