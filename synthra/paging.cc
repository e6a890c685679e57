#include "paging.h"

int turn_page(int start, char answer, int first, int last) {
  start += answer == 'f' ? kPageLines : -kPageLines;
  if (start > last) start = last;
  if (start < first) start = first;
  return start;
}
