#ifndef TABLETOP_RENDER_FOCUS_MARKER_H
#define TABLETOP_RENDER_FOCUS_MARKER_H

#include <array>
#include <vector>

#include "math/vector.h"

// The mark of the figure that has the keyboard focus, drawn over the
// whole scene: a dark band with a light line in it around the figure's
// foot, and above its head a diamond with dark and light faces in turn.
// Dark and light together stand out on every player's colour, the paper,
// the wood and the black background; the diamond shows where the figure
// stands when the view is flat and the band narrow. A figure taken up by
// the keyboard is drawn lifted, with the diamond over it.
//
// Sizes in units of the figure mesh (a quarter of a field's side), so the
// mark fits any board.
constexpr float kMarkerBandInner = 1.5f;
constexpr float kMarkerBandOuter = 2.4f;
constexpr float kMarkerLineInner = 1.75f;
constexpr float kMarkerLineOuter = 2.1f;
constexpr float kFigureHeight = 7.0f;
constexpr float kMarkerDiamondGap = 3.4f;  // from the head to the diamond's centre
constexpr float kMarkerDiamondHalfHeight = 2.6f;
constexpr float kMarkerDiamondHalfWidth = 1.8f;
constexpr float kTakenUpLift = 2.0f;
constexpr int kMarkerSegments = 32;

// A band of the plane y = 0 around (x, z) as one triangle strip, inner and
// outer vertex in turn, closed: clockwise seen from above, as every surface
// of the scene is wound from its visible side.
std::vector<Vector3> MarkerBand(float x, float z, float inner, float outer);

// The diamond's eight triangles, clockwise seen from outside, dark and
// light in turn so that faces sharing an edge differ.
struct MarkerFace {
  std::array<Vector3, 3> corners;
  bool dark;
};

std::array<MarkerFace, 8> MarkerDiamond(float x, float centre_y, float z,
                                                    float half_width, float half_height);

#endif
