#include "stdafx.h"
#include "DemoMDI.h"

BOOL CDemoFrame::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
//WARNING : VELKAST will create here default start properties
// DO NOT REMOVE
//[[ PreCreateWindow
// Create all controls on the form
//]]

	//TODO : ADD YOUR CODE HERE
	return VelkMDIFrame::PreCreateStruct(lpStruct);
}

BOOL  CDemoFrame::OnCreate(LPCREATESTRUCT lpStruct)
{
	//TODO : ADD YOUR CODE HERE
	return VelkMDIFrame::OnCreate(lpStruct);
}

BOOL CDemoChild::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
//WARNING : VELKAST will create here default start properties
// DO NOT REMOVE
//[[ PreCreateWindow
// Create all controls on the form
//]]

	//TODO : ADD YOUR CODE HERE
	return VelkMDIWindow::PreCreateStruct(lpStruct);
}

void CDemoChild::OnSize(int nFlags, SIZE size)
{
	//TODO : ADD YOUR CODE HERE
	VelkMDIWindow::OnSize(nFlags, size);
}
