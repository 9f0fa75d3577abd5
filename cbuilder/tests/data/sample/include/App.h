#ifndef APP_H
#define APP_H

class CApp
{
public:
    int Run() { return 0; }
};

#endif
