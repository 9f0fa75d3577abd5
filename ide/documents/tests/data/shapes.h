// Shapes of the sample project.
#pragma once

class CShape {
public:
    CShape();
    virtual ~CShape();
    virtual void Draw();
    int Area() const;
};

class CCircle : public CShape {
public:
    void Draw();
    int Radius() const;
};
