// The demo application: its main window is the designed form CDemoForm.
#ifndef DEMO_H
#define DEMO_H

class CDemo : public VelkApplication
{
public:
    virtual BOOL InitInstance();
};

#endif
