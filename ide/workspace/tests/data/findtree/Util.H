#define NEEDLE_MAX 3
extern int needle;
