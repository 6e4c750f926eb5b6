#include "support/test.h"
#include "support/virtual_slots.h"

#include <tqio/tqio.h>

TEST_CASE("the device's operations keep their places, after the destructor's two") {
    using D = CDwgExport;
    CHECK(occupySlotsFrom(2, &D::reserved1, &D::query1, &D::beginDraw, &D::endDraw, &D::beginEntity,
                          &D::endEntity, &D::reserved2, &D::setClipPolygon, &D::endClip, &D::drawImage,
                          &D::canDrawImage, &D::reserved3, &D::drawPoint, &D::moveTo, &D::lineTo, &D::drawArc,
                          &D::query2, &D::drawPolygon, &D::drawPolyPolygon, &D::canFill, &D::query3,
                          &D::reserved4, &D::setColor, &D::setLineWidth, &D::query4, &D::reserved5,
                          &D::backgroundColor, &D::query5, &D::query6, &D::query7, &D::query8, &D::reserved6,
                          &D::reserved7, &D::reserved8, &D::reserved9));
}

TEST_CASE("the drawing's operations keep their places") {
    using D = CDrawing;
    CHECK(occupySlotsInOrder(
        &D::open, &D::setReplaceFonts, &D::setReplaceTTFont, &D::enumSummaryInfo, &D::setScreenSize,
        &D::setExportDevice, &D::renderToDevice, &D::getScreenSize, &D::applyChanges, &D::setColorMode,
        &D::getLayoutCount, &D::getCurrentLayout, &D::getLayoutName, &D::worldToView, &D::saveView,
        &D::restoreView, &D::setViewWindow, &D::getViewDirection, &D::setViewDirection,
        &D::loadPlotStyleTable, &D::getPlotStyleEntry, &D::enumLayers, &D::updateLayers, &D::enumLinetypes,
        &D::getLinetypeScale, &D::setLinetypeScale, &D::getPaperSpaceLinetypeScaling,
        &D::setPaperSpaceLinetypeScaling, &D::loadLinetype, &D::getLinearUnits, &D::setLinearUnits,
        &D::getLinearPrecision, &D::setLinearPrecision));
}
