// geometry.cpp : the sample's implementation
#include "geometry.h"

// Sample source for the class tree, with a global variable, overloaded constructors, member
// function bodies of two classes and a free function.
int g_points = 0;

CPoint::CPoint()
{
    m_x = 0;
    m_y = 0;
}

CPoint::CPoint(int x, int y)
{
    m_x = x;
    m_y = y;
}

int CPoint::Distance(const CPoint& other) const
{
    return other.m_x - m_x;
}

void CShape::Draw(int color)
{
    Invalidate();
}

void CShape::Refresh()
{
    m_id = 0;
}

int main(int argc, char** argv)
{
    return 0;
}
