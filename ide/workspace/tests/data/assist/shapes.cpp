// What code assistance is tried on.
#include "shapes.h"

void CView::Paint()
{
    CShape* pLocal = 0;
    int counter = 0;
    CString name;
    
}
