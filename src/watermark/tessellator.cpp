/*
 * Cuts polygons into triangle strips with the tessellator of glu32 and manages the arrays behind
 * the gpc structures. Contours are fed to the tessellator, whose callbacks gather strips in a
 * StripCollector; those are then packed into a gpc_tristrip. Errors inside the callbacks are only
 * noted, and are thrown once the tessellator has returned. Ownership differs between the two
 * structures: each contour of a polygon has its own vertex array, while all strips of a tristrip
 * share one, so each needs its own free function.
 */
#include "watermark/tessellator.h"

#include <fx/exception.h>
#include <fx/handle.h>
#include <fx/string.h>

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace {

/// The functions of glu32. The module is never freed: the only moment left for that would be our own
/// unloading, when the loader must not be called.
class Glu {
    // Gives the full path in the system folder, so a glu32.dll elsewhere is not picked up. A
    // failed load yields null, which find() reports.
    static HMODULE load() {
        char folder[MAX_PATH] = {};
        GetSystemDirectoryA(folder, MAX_PATH);
        return LoadLibraryExA(CString(folder) + "\\glu32.dll", nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }

    template <class Function>
    Function* find(const char* name) const {
        const FARPROC address = m_module ? GetProcAddress(m_module, name) : nullptr;
        if (!address)
            throw CException("The system's tessellator is not available.");
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
    }

    // Has to stay above the function pointers: members are initialised in the order of
    // declaration, and find() reads the module.
    const HMODULE m_module = load();

public:
    static const Glu& instance() {
        // If a function is missing, the constructor throws and the object stays unconstructed, so
        // the next call tries again.
        static const Glu glu;
        return glu;
    }

// Declares a member named like the function and typed from its declaration in glu.h. decltype does
// not evaluate the name, so nothing has to be linked against glu32.
#define GLU_FUNCTION(name) decltype(::name)* const name = find<decltype(::name)>(#name)
    GLU_FUNCTION(gluNewTess);
    GLU_FUNCTION(gluDeleteTess);
    GLU_FUNCTION(gluTessCallback);
    GLU_FUNCTION(gluTessNormal);
    GLU_FUNCTION(gluTessProperty);
    GLU_FUNCTION(gluTessBeginPolygon);
    GLU_FUNCTION(gluTessBeginContour);
    GLU_FUNCTION(gluTessVertex);
    GLU_FUNCTION(gluTessEndContour);
    GLU_FUNCTION(gluTessEndPolygon);
#undef GLU_FUNCTION
};

using Strip = std::vector<Point2D>;

/// Collects what the tessellator reports of one polygon, as strips.
class StripCollector {
public:
    using Vertex = std::array<GLdouble, 3>;

    // The _DATA events pass on the pointer given to gluTessBeginPolygon, which is how the static
    // callbacks reach their collector. No edge flag callback is set, since with one the
    // tessellator would report separate triangles only, never fans or strips.
    void listenTo(GLUtesselator* tessellator) const {
        const auto listen = [tessellator](GLenum event, auto* callback) {
            Glu::instance().gluTessCallback(
                tessellator, event, reinterpret_cast<void(CALLBACK*)()>(reinterpret_cast<void*>(callback)));
        };
        listen(GLU_TESS_BEGIN_DATA, onBegin);
        listen(GLU_TESS_VERTEX_DATA, onVertex);
        listen(GLU_TESS_COMBINE_DATA, onCombine);
        listen(GLU_TESS_ERROR_DATA, onError);
    }

    /// A vertex that stays at its address, since the tessellator hands that back.
    Vertex& keep(Point2D point) { return m_vertices.emplace_back(Vertex{point.x, point.y, 0}); }

    // To be called once, after gluTessEndPolygon: the strips are moved out. After a failure they
    // may be incomplete, so none are returned.
    std::vector<Strip> takeStrips() {
        if (m_failed)
            throw CException("A polygon could not be cut into triangles.");
        return std::move(m_strips);
    }

private:
    /// No exception may unwind through the tessellator.
    template <class Step>
    void attempt(Step step) noexcept {
        try {
            // After the first failure the remaining steps are skipped, while the tessellator runs
            // on to its end.
            if (!m_failed)
                step();
        } catch (const std::bad_alloc&) {
            m_failed = true;
        }
    }

    static void CALLBACK onBegin(GLenum primitive, StripCollector* self) {
        self->m_primitive = primitive;
        // Opens an empty strip for each primitive, so add() always finds a last one.
        self->attempt([&] { self->m_strips.emplace_back(); });
    }
    static void CALLBACK onVertex(const Vertex* vertex, StripCollector* self) {
        self->attempt([&] { self->add({(*vertex)[0], (*vertex)[1]}); });
    }
    static void CALLBACK onCombine(GLdouble crossing[3], void* [4], GLfloat[4], void** vertex,
                                   StripCollector* self) {
        // Where edges cross, the tessellator needs a vertex that no contour has. It is kept with
        // the others, because its address comes back in onVertex.
        self->attempt([&] { *vertex = &self->keep({crossing[0], crossing[1]}); });
    }
    static void CALLBACK onError(GLenum, StripCollector* self) { self->m_failed = true; }

    /// Each triangle of a fan or of a list of triangles becomes a strip of its own.
    void add(Point2D point) {
        // A fan a, b, c, d, e becomes abc, acd and ade: each new strip starts with the centre and
        // the latest vertex. Separate triangles start from nothing. The new strip is built before
        // push_back can move the one that `last` refers to.
        if (const Strip& last = m_strips.back(); last.size() == 3 && m_primitive != GL_TRIANGLE_STRIP)
            m_strips.push_back(m_primitive == GL_TRIANGLE_FAN ? Strip{last[0], last[2]} : Strip{});
        m_strips.back().push_back(point);
    }

    // A deque leaves its elements in place when it grows at the end; a vector would move them and
    // invalidate the addresses that the tessellator holds.
    std::deque<Vertex> m_vertices;
    std::vector<Strip> m_strips;
    GLenum m_primitive = GL_TRIANGLES;
    bool m_failed = false;
};

std::vector<Strip> tessellate(std::span<const gpc_vertex_list> contours) {
    const Glu& glu = Glu::instance();
    StripCollector collector;
    GLUtesselator* const tessellator = glu.gluNewTess();
    if (!tessellator)
        throw std::bad_alloc();
    const fx::ScopeExit release([&] { glu.gluDeleteTess(tessellator); });

    collector.listenTo(tessellator);
    // The contours lie flat at z = 0, so the normal is given instead of being computed from the
    // vertices.
    glu.gluTessNormal(tessellator, 0, 0, 1);
    // A place inside an odd number of contours is filled, whatever their direction. A contour
    // within another thus becomes a hole without its hole flag being read.
    glu.gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    glu.gluTessBeginPolygon(tessellator, &collector);
    for (const gpc_vertex_list& contour : contours) {
        // Fewer than three points enclose no area.
        if (contour.vertexCount < 3)
            continue;
        glu.gluTessBeginContour(tessellator);
        for (const Point2D point : contour.vertices()) {
            StripCollector::Vertex& vertex = collector.keep(point);
            // The first pointer gives the coordinates, the second is what onVertex receives.
            glu.gluTessVertex(tessellator, vertex.data(), &vertex);
        }
        glu.gluTessEndContour(tessellator);
    }
    glu.gluTessEndPolygon(tessellator);
    return collector.takeStrips();
}

/// A new array of `size` elements that starts with copies of `elements`.
template <class T>
std::unique_ptr<T[]> copyOf(std::span<T> elements, size_t size) {
    // `size` must be no less than the number of elements; the rest of the array is
    // value-initialised.
    auto copy = std::make_unique<T[]>(size);
    std::ranges::copy(elements, copy.get());
    return copy;
}

gpc_vertex_list newVertexList(std::span<Point2D> vertices) {
    return {static_cast<int>(vertices.size()), copyOf(vertices, vertices.size()).release()};
}

// Only for lists that each own their array, as those of a polygon do. In a tristrip, the arrays
// after the first point into the middle of a block.
void deleteVertexLists(std::span<gpc_vertex_list> lists) {
    for (const gpc_vertex_list& list : lists)
        delete[] list.vertexArray;
    delete[] lists.data();
}

/// Copies of the strips, of which `verticesOf` gives the vertices, moved by `shift`. The vertices share one
/// block, which the first strip's array starts, so that the thousands of triangles of a text take few
/// allocations.
template <class Strip, class Vertices>
gpc_tristrip newTristrip(std::span<const Strip> strips, Vertices verticesOf, Point2D shift = {}) {
    size_t total = 0;
    for (const Strip& strip : strips)
        total += verticesOf(strip).size();
    auto lists = std::make_unique<gpc_vertex_list[]>(strips.size());
    auto block = std::make_unique<Point2D[]>(total);
    Point2D* next = block.get();
    for (size_t i = 0; i < strips.size(); ++i) {
        const auto vertices = verticesOf(strips[i]);
        // Strips of 3 and 4 vertices share a block of 7 and start at its elements 0 and 3.
        lists[i] = {static_cast<int>(vertices.size()), next};
        next = std::ranges::transform(vertices, next, [&](Point2D vertex) { return vertex + shift; }).out;
    }
    // From here the first list owns the block. Without strips no list could hold it, so it is left
    // to the unique_ptr.
    if (!strips.empty())
        block.release();
    return {static_cast<int>(strips.size()), lists.release()};
}

} // namespace

// Everything that can throw is done before the polygon is touched, so a failed allocation leaves
// it as it was. The contour's vertices are copied and remain the caller's.
void gpc_add_contour(gpc_polygon* polygon, const gpc_vertex_list* contour, bool isHole) {
    const size_t count = polygon->contours().size();
    auto holeFlags = copyOf(std::span(polygon->holeFlags, count), count + 1);
    auto contours = copyOf(polygon->contours(), count + 1);
    holeFlags[count] = isHole;
    contours[count] = newVertexList(contour->vertices());

    delete[] std::exchange(polygon->holeFlags, holeFlags.release());
    // Frees only the old array of lists; the vertex arrays of the earlier contours live on through
    // the copied pointers.
    delete[] std::exchange(polygon->contourArray, contours.release());
    ++polygon->contourCount;
}

// Overwrites `tristrip` without freeing what it held, and leaves it alone if the tessellation
// throws. The result is to be released with gpc_free_tristrip.
void gpc_polygon_to_tristrip(const gpc_polygon* polygon, gpc_tristrip* tristrip) {
    const std::vector<Strip> strips = tessellate(polygon->contours());
    *tristrip = newTristrip(std::span(strips), [](const Strip& strip) { return std::span(strip); });
}

// Moves the finished triangles instead of tessellating again. The copy has its own block, and its
// former contents are not freed.
void copyTristrip(const gpc_tristrip& source, Point2D shift, gpc_tristrip& copy) {
    copy = newTristrip(
        std::span<const gpc_vertex_list>(source.strips()),
        [](const gpc_vertex_list& strip) { return strip.vertices(); }, shift);
}

void gpc_free_polygon(gpc_polygon* polygon) {
    // Resetting the structure afterwards means that a second call finds nothing to free.
    deleteVertexLists(polygon->contours());
    delete[] polygon->holeFlags;
    *polygon = {};
}

void gpc_free_tristrip(gpc_tristrip* tristrip) {
    // The first strip's array is the start of the block that holds the vertices of all strips.
    if (tristrip->stripCount > 0)
        delete[] tristrip->stripArray[0].vertexArray;
    delete[] tristrip->stripArray;
    *tristrip = {};
}
