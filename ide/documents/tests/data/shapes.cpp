// The members of the sample project's shapes.
#include "shapes.h"

CShape::CShape()
{
}

CShape::~CShape()
{
}

void CShape::Draw()
{
    int unused = 0;
}

int CShape::Area() const
{
    return 0;
}

void CCircle::Draw()
{
}

int CCircle::Radius() const
{
    return 1;
}
