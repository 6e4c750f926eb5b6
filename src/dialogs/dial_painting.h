// Each dial has a red needle at the initial angle and a black one at the current angle, both in degrees.
#pragma once

#include "dialogs/view_angles.h"

#include <fx/gdi.h>

void drawDial(const CDC& dc, const XAxisDial& dial, double initial, double current);
void drawDial(const CDC& dc, const XYPlaneDial& dial, double initial, double current);
