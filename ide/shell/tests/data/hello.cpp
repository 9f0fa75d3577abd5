// A small source the code window shows.
#include <stdio.h>

int main(void)
{
    printf("hello\n");
    return 0;
}
