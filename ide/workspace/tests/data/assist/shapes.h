// Shapes for code assistance.
#pragma once

class CShape {
public:
    void Move(int left, int top);
    int Area() const;
    void Draw();
    int m_radius;
};

class CView {
public:
    void Paint();
    // Of CShape's methods, only the const Area can be called through this.
    const CShape* m_pShape;
};
