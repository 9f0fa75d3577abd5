/* main */
int needle = 1;
int other;
needle(needle, needle);
/* Differs from needle only in case, so C takes it for another name. */
int Needle;
