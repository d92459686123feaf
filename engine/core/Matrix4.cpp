/*
 * Builds, combines, applies and inverts 4x4 transforms. Storage is by column, with m[column][row],
 * while At takes the row first. Points are treated as column vectors, so in a product the
 * right-hand matrix acts first.
 */
#include "engine/core/Matrix4.h"

#include <cmath>

namespace engine {

Matrix4 Matrix4::Identity() {
    Matrix4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
}

// Scales, then rotates, then moves. The first three columns are the images of the scaled axes, and
// the last is the translation: with scale 2, no rotation and t = (5, 0, 0), the point (1, 0, 0)
// lands at (7, 0, 0).
Matrix4 Matrix4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4 r = Identity();
    Vector3 cx = q * Vector3{s.x, 0, 0};
    Vector3 cy = q * Vector3{0, s.y, 0};
    Vector3 cz = q * Vector3{0, 0, s.z};
    r.m[0] = {cx.x, cx.y, cx.z, 0};
    r.m[1] = {cy.x, cy.y, cy.z, 0};
    r.m[2] = {cz.x, cz.y, cz.z, 0};
    r.m[3] = {t.x, t.y, t.z, 1};
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, col);
            r.At(row, col) = sum;
        }
    return r;
}

Vector3 Matrix4::ApplyToPoint(Vector3 p) const {
    float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
    float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
    float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
    float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // Affine matrices give w = 1 and skip the division; w = 0 has no finite point, so the
    // undivided values are returned.
    return w != 0.0f && w != 1.0f ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

// Leaves out the fourth column, so directions are rotated and scaled but not moved.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4 Matrix4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting; a singular matrix gives all zeros.
    float a[4][8];
    // The right half starts as the identity. The row steps that turn the left half into the
    // identity turn this half into the inverse.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? At(r, c) : (c - 4 == r ? 1.0f : 0.0f);
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // Checked before the division below, which needs a pivot that is not zero.
        if (std::fabs(a[pivot][col]) < 1e-12f) return Matrix4{};
        for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
        float inv = 1.0f / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            // Saved first, because the loop overwrites a[r][col] on its way.
            float f = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.At(r, c) = a[r][c + 4];
    return out;
}

// Equality within an absolute 1e-5 per entry, whatever the size of the entries.
bool Matrix4::operator==(const Matrix4& o) const {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::fabs(m[c][r] - o.m[c][r]) > 1e-5f) return false;
    return true;
}

}  // namespace engine
