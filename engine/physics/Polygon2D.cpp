// Polygon2D: point in polygon, cleaning, ear clipping and convex merging.
#include "engine/physics/Polygon2D.h"

#include <cstddef>

namespace engine {

namespace {

// 1e-6 squared units is a distance of 0.001.
constexpr float kWeld = 1e-6f;  // squared distance under which two points are one

// Twice the signed area of triangle o, a, b: positive for a left turn. (0,0), (1,0), (0,1) gives
// 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Collinearity tolerance relative to the segment lengths, so it works at any scale.
bool NearlyCollinear(Vector2 a, Vector2 b, Vector2 c) {
  // Cross and this sum both grow with the square of the size, so their ratio does not depend on
  // scale. A spike that doubles back also counts as collinear.
  const float scale = (b - a).SqrMagnitude() + (c - b).SqrMagnitude();
  return std::fabs(Cross(a, b, c)) <= 1e-6f * scale;
}

// Needs a counter-clockwise triangle. Points on its border count as inside.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool IsEar(const std::vector<Vector2>& v, const std::vector<std::size_t>& idx, std::size_t i) {
  const std::size_t n = idx.size();
  const Vector2 a = v[idx[(i + n - 1) % n]], b = v[idx[i]], c = v[idx[(i + 1) % n]];
  if (Cross(a, b, c) <= 0) return false;  // reflex or flat corner
  for (std::size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    const Vector2 p = v[idx[k]];
    // A vertex repeated elsewhere in the outline equals a corner by value. Since the border counts
    // as inside, it would block this ear.
    if (p == a || p == b || p == c) continue;
    if (InsideTriangle(p, a, b, c)) return false;
  }
  return true;
}

// Triangulates a counter-clockwise simple polygon; false when no ear is left (not simple).
bool EarClip(const std::vector<Vector2>& v, std::vector<std::vector<Vector2>>& tris) {
  // Vertices still uncut, as indices into v in outline order.
  std::vector<std::size_t> idx(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) idx[i] = i;
  while (idx.size() > 3) {
    // idx.size() stands for "no ear found".
    std::size_t ear = idx.size();
    for (std::size_t i = 0; i < idx.size() && ear == idx.size(); ++i)
      if (IsEar(v, idx, i)) ear = i;
    if (ear == idx.size()) {
      // Fan the rest so the shape is at least roughly covered.
      for (std::size_t i = 1; i + 1 < idx.size(); ++i) tris.push_back({v[idx[0]], v[idx[i]], v[idx[i + 1]]});
      return false;
    }
    const std::size_t n = idx.size();
    tris.push_back({v[idx[(ear + n - 1) % n]], v[idx[ear]], v[idx[(ear + 1) % n]]});
    // Each cut removes one vertex, so five vertices give two cuts plus the last triangle: three in
    // all.
    idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  tris.push_back({v[idx[0]], v[idx[1]], v[idx[2]]});
  return true;
}

// Joins two counter-clockwise pieces that share the edge a->b of `p` (b->a in `q`).
bool TryMerge(const std::vector<Vector2>& p, const std::vector<Vector2>& q, std::vector<Vector2>& out) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    for (std::size_t j = 0; j < q.size(); ++j) {
      // Exact comparison works because the pieces copy their points from the same outline.
      // Counter-clockwise neighbours run along a shared edge in opposite directions.
      if (!(q[j] == b && q[(j + 1) % q.size()] == a)) continue;
      // The two shared corners count once: two triangles make 3 + 3 - 2 = 4 vertices.
      if (p.size() + q.size() - 2 > static_cast<std::size_t>(Polygon2D::MaxPieceVertices)) return false;
      out.clear();
      // p from b round to a, then q's points strictly between a and b.
      for (std::size_t k = 0; k < p.size(); ++k) out.push_back(p[(i + 1 + k) % p.size()]);
      // q[j] is b and the next point is a, so k starts at 2. Joining A,B,C with B,A,D gives
      // B,C,A,D.
      for (std::size_t k = 2; k < q.size(); ++k) out.push_back(q[(j + k) % q.size()]);
      // On false, out may hold a rejected outline; use it only on true.
      return Polygon2D::IsConvex(out);
    }
  }
  return false;
}

void MergeConvex(std::vector<std::vector<Vector2>>& pieces) {
  std::vector<Vector2> merged;
  // Greedy: after each merge the scan starts over, since the larger piece may now fit others and
  // the indices have shifted. Each merge removes a piece, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < pieces.size() && !changed; ++i)
      for (std::size_t j = i + 1; j < pieces.size() && !changed; ++j)
        if (TryMerge(pieces[i], pieces[j], merged)) {
          pieces[i] = merged;
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          changed = true;
        }
  }
}

}  // namespace

bool Polygon2D::Contains(const std::vector<Vector2>& outline, Vector2 p) {
  bool inside = false;
  const std::size_t n = outline.size();
  // For an empty outline n - 1 wraps around, but the body then never runs.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = outline[i], b = outline[j];
    // Counts the edges crossed to the right of p; an odd count means inside. The half-open y test
    // counts a vertex shared by two edges consistently and skips horizontal edges, so the division
    // never meets zero. In the unit square, (0.5, 0.5) crosses only the edge at x = 1.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return n >= 3 && inside;
}

float Polygon2D::SignedArea2(const std::vector<Vector2>& outline) {
  float a = 0;
  for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
    const Vector2 p = outline[i], q = outline[(i + 1) % n];
    // Shoelace sum: positive for counter-clockwise outlines, and 2 for the unit square.
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

std::vector<Vector2> Polygon2D::Clean(const std::vector<Vector2>& outline) {
  std::vector<Vector2> pts;
  for (Vector2 p : outline)
    if (std::isfinite(p.x) && std::isfinite(p.y) && (pts.empty() || (p - pts.back()).SqrMagnitude() > kWeld))
      pts.push_back(p);
  while (pts.size() > 1 && (pts.front() - pts.back()).SqrMagnitude() <= kWeld) pts.pop_back();
  for (bool changed = true; changed && pts.size() >= 3;) {
    changed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      const std::size_t n = pts.size();
      if (NearlyCollinear(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) {
        // The next point slides into i and is skipped by ++i; the extra pass that changed forces
        // checks it.
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
  return pts.size() >= 3 ? pts : std::vector<Vector2>{};
}

bool Polygon2D::IsConvex(const std::vector<Vector2>& ccw) {
  const std::size_t n = ccw.size();
  if (n < 3) return false;
  // Flat corners pass, so merged pieces may keep collinear points.
  for (std::size_t i = 0; i < n; ++i)
    if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
  return true;
}

bool Polygon2D::Decompose(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces) {
  pieces.clear();
  std::vector<Vector2> v = Clean(outline);
  if (v.empty()) return true;  // nothing with an area
  // IsConvex and IsEar take left turns as convex, so a clockwise outline has to be reversed first.
  if (SignedArea2(v) < 0) std::reverse(v.begin(), v.end());
  // A convex outline with too many vertices for one piece is split below as well.
  if (IsConvex(v) && v.size() <= static_cast<std::size_t>(MaxPieceVertices)) {
    pieces.push_back(std::move(v));
    return true;
  }
  const bool simple = EarClip(v, pieces);
  // Merging also runs after a failed clip; the pieces are then only a rough cover, which the false
  // result reports.
  MergeConvex(pieces);
  return simple;
}

}  // namespace engine
