/* Defines one global int, whose longer name has needle as its start. */
int needle_here;
