#pragma once
#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

// Column-major 4x4 matrix: m[col][row].
struct Matrix4 {
    std::array<std::array<float, 4>, 4> m{};

    static Matrix4 Identity();
    static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
    float At(int row, int col) const { return m[col][row]; }
    float& At(int row, int col) { return m[col][row]; }
    Matrix4 operator*(const Matrix4& o) const;
    Vector3 ApplyToPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4 Inverse() const;
    bool operator==(const Matrix4& o) const;
};

}  // namespace engine
