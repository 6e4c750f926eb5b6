// Cuts polygons with holes into triangle strips. The work is done by the tessellator of the system's glu32,
// which is loaded on first use, so that a host that has no watermarks never loads OpenGL.
#pragma once

#include "watermark/plane.h"

#include <span>

struct gpc_vertex_list {
    int vertexCount = 0;
    Point2D* vertexArray = nullptr;

    std::span<Point2D> vertices() const { return {vertexArray, static_cast<size_t>(vertexCount)}; }
};

/// Owns its arrays until gpc_free_polygon.
struct gpc_polygon {
    int contourCount = 0;
    bool* holeFlags = nullptr;
    gpc_vertex_list* contourArray = nullptr;

    std::span<gpc_vertex_list> contours() const { return {contourArray, static_cast<size_t>(contourCount)}; }
};

/// Every three consecutive vertices of a strip are a triangle. Owns its arrays until gpc_free_tristrip.
struct gpc_tristrip {
    int stripCount = 0;
    gpc_vertex_list* stripArray = nullptr;

    std::span<gpc_vertex_list> strips() const { return {stripArray, static_cast<size_t>(stripCount)}; }
};

/// Adds a copy of the contour.
void gpc_add_contour(gpc_polygon* polygon, const gpc_vertex_list* contour, bool isHole);

/// Fills an empty `tristrip` with strips that cover what the even-odd rule fills; the hole flags and the
/// direction of the contours have no say. Throws, leaving it empty, when the tessellator is missing or fails.
void gpc_polygon_to_tristrip(const gpc_polygon* polygon, gpc_tristrip* tristrip);

/// Fills an empty `copy` with the strips of `source`, every vertex moved by `shift`.
void copyTristrip(const gpc_tristrip& source, Point2D shift, gpc_tristrip& copy);

// Both leave their argument empty.
void gpc_free_polygon(gpc_polygon* polygon);
void gpc_free_tristrip(gpc_tristrip* tristrip);
