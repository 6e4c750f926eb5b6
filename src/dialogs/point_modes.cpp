#include "dialogs/point_modes.h"

#include "controls/control_painting.h"

namespace {

enum Shape { kDot, kNothing, kPlus, kCross, kStroke };
constexpr int kCircle = 32;
constexpr int kSquare = 64;

constexpr CSize kCellSize(40, 35);
constexpr CSize kCellPitch(51, 45);
/// Half the side of the square.
constexpr int kReach = 10;

void drawPoint(const CDC& dc, CPoint center, int mode, COLORREF color, DpiScale scale) {
    const CPen pen(PS_SOLID, scale(1), color);
    const auto selectedPen = dc.Select(pen);
    const auto hollow = dc.Select(GetStockObject(NULL_BRUSH));
    const auto lineThroughCenter = [&](CPoint half) { dc.Line(center - half, center + half); };
    const int reach = scale(kReach);

    const CRect box = CRect(center, CSize()).Deflated(-reach);
    if (mode & kSquare)
        Rectangle(dc, box.left, box.top, box.right + 1, box.bottom + 1);
    if (mode & kCircle)
        Ellipse(dc, box.left + 1, box.top + 1, box.right, box.bottom);

    switch (mode & ~(kCircle | kSquare)) {
    case kDot: {
        // As thick as the lines, and covering the same rows and columns as they do through the centre.
        const int side = scale(1);
        dc.FillSolidRect(CRect(center - CPoint(side / 2, side / 2), CSize(side, side)), color);
        break;
    }
    case kPlus:
        lineThroughCenter({scale(kReach + 4), 0});
        lineThroughCenter({0, scale(kReach + 4)});
        break;
    case kCross:
        lineThroughCenter({scale(kReach + 3), scale(kReach + 3)});
        lineThroughCenter({-scale(kReach + 3), scale(kReach + 3)});
        break;
    case kStroke:
        dc.Line(center - CPoint(0, reach), center);
        break;
    }
}

} // namespace

int pointModeOfCell(int cell) {
    return cell / kPointShapeCount * kCircle + cell % kPointShapeCount;
}

CRect pointCellRect(int cell, CPoint gridTopLeft, DpiScale scale) {
    const CSize pitch = scale(kCellPitch);
    return CRect(gridTopLeft, scale(kCellSize))
        .Offset(cell % kPointShapeCount * pitch.cx, cell / kPointShapeCount * pitch.cy);
}

void drawPointCell(const CDC& dc, const CRect& rect, int mode, bool selected, DpiScale scale) {
    drawOutline(dc, rect, RGB(128, 128, 128));
    dc.FillSolidRect(rect.Deflated(1), selected ? RGB(0, 0, 0) : RGB(192, 192, 192));
    drawPoint(dc, rect.CenterPoint(), mode, selected ? RGB(255, 255, 255) : RGB(0, 0, 0), scale);
}
