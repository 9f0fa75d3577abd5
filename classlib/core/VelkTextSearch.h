/* Finding a pattern in a text of bytes, the search behind VelkString::Find.
   Portable: no Windows header. */
#ifndef VELKTEXTSEARCH_H
#define VELKTEXTSEARCH_H

/* Index of the first occurrence of the pattern in the text at or after
   start, or -1 when there is none or the pattern is empty. Without
   caseSensitive, ASCII letters match in either case. */
int VelkFindText(const char* text, int textLength, const char* pattern, int patternLength, int start,
                 bool caseSensitive);

#endif
