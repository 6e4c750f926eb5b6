#pragma once

#include <array>

/// An affine transform of the plane: (x, y) goes to (m0 x + m1 y + m2, m3 x + m4 y + m5). Angles are in
/// radians, counter-clockwise with y pointing up.
class CMatrix2D {
public:
    /// m0 to m5; the identity at first.
    std::array<double, 6> m{1, 0, 0, 0, 1, 0};

    /// Either output may be null.
    void transformPoint(double x, double y, double* outX, double* outY) const;
    /// The length of the image of the vector (length, 0).
    double transformLength(double length) const;

    /// False, with `inverse` untouched, when the determinant is 0.
    bool invert(CMatrix2D& inverse) const;
    /// The transform that applies `first`, then this one.
    [[nodiscard]] CMatrix2D multiply(const CMatrix2D& first) const;
    /// Adds `next` as a step after this transform.
    void preMultiply(const CMatrix2D& next);
    /// Multiplies all six entries.
    void scaleAll(double factor);

    void setFromAxes(double originX, double originY, double xAxisX, double xAxisY, double yAxisX,
                     double yAxisY);
    void setTranslation(double dx, double dy);
    void setRotation(double angle);
    void setRotationAbout(double centerX, double centerY, double angle);
    void setScale(double scale);
    void setScale(double scaleX, double scaleY);
    void setScaleAbout(double centerX, double centerY, double scale);
    void setScaleAbout(double centerX, double centerY, double scaleX, double scaleY);
    /// Mirrors about the x axis, so negates y.
    void setMirrorX();
    void setMirrorY();
    void setMirrorAboutLine(double x1, double y1, double x2, double y2);
    /// Leans the y axis towards positive x.
    void setShear(double factor);
    void setShearAngle(double angle);
};
