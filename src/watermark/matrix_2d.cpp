#include "watermark/matrix_2d.h"

#include <cmath>

void CMatrix2D::transformPoint(double x, double y, double* outX, double* outY) const {
    if (outX)
        *outX = m[0] * x + m[1] * y + m[2];
    if (outY)
        *outY = m[3] * x + m[4] * y + m[5];
}

double CMatrix2D::transformLength(double length) const {
    return std::hypot(length * m[0], length * m[3]);
}

bool CMatrix2D::invert(CMatrix2D& inverse) const {
    const double d = m[0] * m[4] - m[3] * m[1];
    if (d == 0)
        return false;
    inverse.m = {m[4] / d,  -m[1] / d, (m[1] * m[5] - m[4] * m[2]) / d,
                 -m[3] / d, m[0] / d,  -(m[0] * m[5] - m[3] * m[2]) / d};
    return true;
}

CMatrix2D CMatrix2D::multiply(const CMatrix2D& first) const {
    const auto& f = first.m;
    return {{m[0] * f[0] + m[1] * f[3], m[0] * f[1] + m[1] * f[4], m[0] * f[2] + m[1] * f[5] + m[2],
             m[3] * f[0] + m[4] * f[3], m[3] * f[1] + m[4] * f[4], m[3] * f[2] + m[4] * f[5] + m[5]}};
}

void CMatrix2D::preMultiply(const CMatrix2D& next) {
    *this = next.multiply(*this);
}

void CMatrix2D::scaleAll(double factor) {
    for (double& entry : m)
        entry *= factor;
}

void CMatrix2D::setFromAxes(double originX, double originY, double xAxisX, double xAxisY, double yAxisX,
                            double yAxisY) {
    m = {xAxisX, yAxisX, originX, xAxisY, yAxisY, originY};
}

void CMatrix2D::setTranslation(double dx, double dy) {
    m = {1, 0, dx, 0, 1, dy};
}

void CMatrix2D::setRotation(double angle) {
    setRotationAbout(0, 0, angle);
}

void CMatrix2D::setRotationAbout(double centerX, double centerY, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    m = {c, -s, centerX - c * centerX + s * centerY, s, c, centerY - s * centerX - c * centerY};
}

void CMatrix2D::setScale(double scale) {
    setScale(scale, scale);
}

void CMatrix2D::setScale(double scaleX, double scaleY) {
    m = {scaleX, 0, 0, 0, scaleY, 0};
}

void CMatrix2D::setScaleAbout(double centerX, double centerY, double scale) {
    setScaleAbout(centerX, centerY, scale, scale);
}

void CMatrix2D::setScaleAbout(double centerX, double centerY, double scaleX, double scaleY) {
    m = {scaleX, 0, centerX - scaleX * centerX, 0, scaleY, centerY - scaleY * centerY};
}

void CMatrix2D::setMirrorX() {
    setScale(1, -1);
}

void CMatrix2D::setMirrorY() {
    setScale(-1, 1);
}

void CMatrix2D::setMirrorAboutLine(double x1, double y1, double x2, double y2) {
    // Turn the line level, mirror about it, and turn it back.
    const double angle = std::atan2(y2 - y1, x2 - x1);
    setRotationAbout(x1, y1, -angle);
    CMatrix2D step;
    step.setScaleAbout(x1, y1, 1, -1);
    preMultiply(step);
    step.setRotationAbout(x1, y1, angle);
    preMultiply(step);
}

void CMatrix2D::setShear(double factor) {
    m = {1, factor, 0, 0, 1, 0};
}

void CMatrix2D::setShearAngle(double angle) {
    setShear(std::tan(angle));
}
