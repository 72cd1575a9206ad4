#pragma once
// Text to number and number to text, as the laboratory programs have always done them: the
// reading (StrToFloat, StrToInt, StrToBool and the bulk readers) in number_parse.h, the general
// number format and whole numbers in number_format.h.

#include "numbers/number_format.h"
#include "numbers/number_parse.h"
