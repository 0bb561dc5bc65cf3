// A folder given no row in the table.
#include "app/app_windows.h"
