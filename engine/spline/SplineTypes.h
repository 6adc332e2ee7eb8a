#pragma once
// Registers the spline module's types (BezierSpline, BezierPoint, WrapMode) for data files.
namespace engine {

class TypeRegistry;

/// Call once per registry, before loading scenes that contain paths.
void RegisterSplineTypes(TypeRegistry& registry);

}  // namespace engine
