// geometry.h : points and shapes of the class-tree sample
#ifndef GEOMETRY_H
#define GEOMETRY_H

// Declares two sample classes whose members cover overloaded, const, virtual and static functions,
// plain fields and all three access levels.
class CPoint
{
public:
    CPoint();
    CPoint(int x, int y);
    int Distance(const CPoint& other) const;
    void offset(int dx, int dy);

    int m_x;
    int m_y;
};

class CShape
{
public:
    virtual void Draw(int color);
    void Move(int dx, int dy);
    static int Count();
protected:
    void Invalidate();
    int m_border;
private:
    int m_id;
};

#endif
