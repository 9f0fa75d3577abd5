/* Tidying the blanks of a text of bytes, the work behind VelkString::Trim.
   Portable: no Windows header. */
#ifndef VELKTEXTTRIM_H
#define VELKTEXTTRIM_H

/* Rewrites the NUL-terminated text in place: control characters (below 32)
   become spaces, runs of spaces shrink to one, and blanks (1 to 32) go from
   both ends. Bytes from 0x80 are characters of the text and stay. Answers
   the new length. */
int VelkTrimText(char* text);

#endif
