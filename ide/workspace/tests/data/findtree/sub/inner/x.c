

/* Defines one global int, zero at start, whose name continues after needle. */
int needle_count;
