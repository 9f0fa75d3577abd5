#include "stdafx.h"

class CView
{
public:
    void Draw();
};

void CView::Draw()
{
}
