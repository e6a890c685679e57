#include "careers.h"
