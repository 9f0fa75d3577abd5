static int needles;
void f(void) { needle++; }
