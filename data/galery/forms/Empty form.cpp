#include "stdafx.h"

BOOL %frmName%::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
//WARNING : VELKAST will create here default start properties
// DO NOT REMOVE
//[[ PreCreateWindow

//]]

	//TODO : ADD YOUR CODE HERE
	return VelkWindow::PreCreateStruct(lpStruct);
}
