/* Defines one global int, zero at start for want of an initializer. */
int needle;
