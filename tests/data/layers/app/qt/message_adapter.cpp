// An adapter that includes the program.
#include "app/app_windows.h"
